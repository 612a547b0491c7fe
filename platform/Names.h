#pragma once
// The names scene files and walkthrough scripts share: identifiers and group
// entries ("room01A[4]"). The loader and the runner read them with the same
// rules, so a script can address every element a scene can list.

#include <string>
#include <string_view>

namespace nr {

inline constexpr int kMaxGroupIndex = 9999;

// Letters, digits and underscores, 1 to 100 of them.
bool IsIdentifier(std::string_view s);

// "room01A[4]" -> ("room01A", 4); false unless GROUP is an identifier and I
// is 0 to kMaxGroupIndex in decimal digits.
bool ParseGroupEntry(std::string_view s, std::string* group, int* index);

}  // namespace nr
