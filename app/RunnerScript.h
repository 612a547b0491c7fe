#pragma once
// One line of a walkthrough script: its words, and the raw text after a
// given word (for commands whose last argument is free text).

#include <string>
#include <string_view>
#include <vector>

namespace nr {

struct ScriptLine {
  std::string text;  // the line without its comment
  std::vector<std::string> words;
  std::vector<size_t> ends;  // where each word ends in text

  static ScriptLine Read(const std::string& line);
  // The text after word n, without the blanks around it.
  std::string After(size_t n) const;
};

bool ParseInt32(std::string_view s, int32_t* out);
// A finite decimal number; false for anything else.
bool ParseNumber(std::string_view s, double* out);

}  // namespace nr
