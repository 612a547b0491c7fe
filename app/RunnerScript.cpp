/*
 * Splits a script line into words and parses single words as numbers. Read cuts the comment and
 * stores where each word ends; After uses those offsets to return the rest with its inner spacing
 * intact.
 */
#include "app/RunnerScript.h"

#include <charconv>
#include <cmath>
#include <string>

namespace nr {

namespace {
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

ScriptLine ScriptLine::Read(const std::string& line) {
  ScriptLine l;
  // A comment starts at a '#' that begins the line or follows a blank; one
  // inside a word belongs to it (an address's #part).
  size_t comment = line.find('#');
  while (comment != std::string::npos && comment > 0 && !Blank(line[comment - 1]))
    comment = line.find('#', comment + 1);
  l.text = line.substr(0, comment);
  size_t i = 0;
  while (i < l.text.size()) {
    while (i < l.text.size() && Blank(l.text[i])) ++i;
    if (i == l.text.size()) break;
    size_t start = i;
    while (i < l.text.size() && !Blank(l.text[i])) ++i;
    l.words.push_back(l.text.substr(start, i - start));
    // For "say  a  b" the ends are 3, 6 and 9, so After(0) gives "a  b".
    l.ends.push_back(i);
  }
  return l;
}

std::string ScriptLine::After(size_t n) const {
  if (n >= ends.size()) return {};
  size_t b = ends[n], e = text.size();
  while (b < e && Blank(text[b])) ++b;
  while (e > b && Blank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

bool ParseInt32(std::string_view s, int32_t* out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  // "12x" returns false, yet from_chars has already stored 12 in *out.
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool ParseNumber(std::string_view s, double* out) {
  try {
    size_t used = 0;
    std::string text(s);
    double v = std::stod(text, &used);
    // stod stops quietly at trailing characters and accepts "inf" and "nan"; without a number it
    // throws.
    if (used != text.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace nr
