#pragma once
// Turning the record into the save file's properties and back.

#include <span>
#include <vector>

#include "core/GameRecord.h"
#include "core/Stage.h"

namespace nr {

// The saved fields, by name and type, in declaration order.
std::vector<Property> SavedProperties(const GameRecord& record);

// Assigns every property whose name is a field of the record (only saved
// fields when savedOnly) and whose type matches it; anything else is skipped
// with a log line naming `source`. Returns how many were assigned.
int AssignProperties(GameRecord& record, std::span<const Property> properties, bool savedOnly, std::string_view source,
                     Stage& stage);

}  // namespace nr
