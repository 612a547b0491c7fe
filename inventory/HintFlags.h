#pragma once
// The ticket hint contexts, which the ticket hint buttons set themselves and
// the back button of the ad check dialog and the hint panel's close clear.

#include "core/GameRecord.h"

namespace nr {

inline constexpr bool GameRecord::*kTicketHintFlags[] = {&GameRecord::Hint_Ticket01, &GameRecord::Hint_Ticket02,
                                                         &GameRecord::Hint_Ticket03, &GameRecord::Hint_Ticket04,
                                                         &GameRecord::Hint_Ticket05};

}  // namespace nr
