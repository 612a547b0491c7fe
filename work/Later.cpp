// Steps other features schedule already, whose behaviour comes with the
// feature they belong to. Each does nothing until then.
#include "core/GameManager.h"

namespace nr {

// Later: job 1 status refresh in room 3B.
void GameManager::R3B_jobStatusON() {}

// Later: job 2 status refresh in room 4B.
void GameManager::R4B_jobStatusON() {}

// Later: job 3 status refresh in room 5B.
void GameManager::R5B_jobStatusON() {}

// Later: one energy pip comes back each minute.
void GameManager::EnergyRecovery01() {}

// Later: the work panel of job 1 closes (the item view schedules it in 3B).
void GameManager::PushButton_Close_WorkCI() {}

// Later: the work panel of job 2 closes (the item view schedules it in 4B).
void GameManager::PushButton_Close_Work2CI() {}

}  // namespace nr
