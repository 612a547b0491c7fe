/*
 * Checks names character by character and splits a group entry at its first bracket, holding the
 * part before it to the identifier rule.
 */
#include "platform/Names.h"

#include <cctype>

namespace nr {

bool IsIdentifier(std::string_view s) {
  if (s.empty() || s.size() > 100) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

bool ParseGroupEntry(std::string_view s, std::string* group, int* index) {
  auto open = s.find('[');
  if (open == std::string_view::npos || s.back() != ']' || !IsIdentifier(s.substr(0, open))) return false;
  std::string_view digits = s.substr(open + 1, s.size() - open - 2);
  // Four digits cannot exceed 9999, so v never overflows. Leading zeros pass: "a[007]" gives 7.
  if (digits.empty() || digits.size() > 4) return false;
  int v = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    v = v * 10 + (c - '0');
  }
  *group = std::string(s.substr(0, open));
  *index = v;
  return v <= kMaxGroupIndex;
}

}  // namespace nr
