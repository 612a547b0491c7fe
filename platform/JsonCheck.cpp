/*
 * Reads JSON values by key and gathers whatever is wrong with them as lines of text, so that one
 * pass over a document can report many problems. ReadJsonFile limits and parses the file; the
 * getters then look each value up through Find and check its type before converting it. They note
 * a mismatch in the Problems object that the caller passes along. An absent key and a wrong value
 * both come back empty, and only the second leaves a line there. AsInt32, AsProperty and
 * ParseColor report nothing themselves and leave the message to their caller.
 */
#include "platform/JsonCheck.h"

#include <cmath>
#include <limits>

#include "platform/ReadFile.h"

namespace nr {

void Problems::Add(const Where& w, std::string_view problem) {
  std::string line = w.file;
  // An empty place is left out with its separator, giving "menu.json: no such file" rather than
  // two colons in a row.
  if (!w.place.empty()) line += ": " + w.place;
  line += ": ";
  line += problem;
  AddPlain(std::move(line));
}

void Problems::AddPlain(std::string line) {
  // Past the limit only the count grows, so memory stays bounded. With 203 problems, 200 lines are
  // kept and more_ is 3.
  if (lines_.size() < kKept)
    lines_.push_back(std::move(line));
  else
    ++more_;
}

std::string Problems::Joined() const {
  std::string out;
  for (const auto& l : lines_) out += l + "\n";
  // The count covers only what was left out, so 203 problems end with "... and 3 more problems".
  if (more_ > 0) out += "... and " + std::to_string(more_) + " more problems\n";
  return out;
}

std::string_view JsonKind(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    // Covers the JSON library's remaining types, such as binary and discarded values.
    default: return "an unreadable value";
  }
}

// The text goes in as it is, without escaping, so the result suits messages and not the writing of
// JSON.
std::string Quoted(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('"');
  out.append(s);
  out.push_back('"');
  return out;
}

// Expects an object: for a list, items() gives the indices as keys, and each would be reported as
// unknown.
void CheckKeys(const Json& obj, std::initializer_list<std::string_view> allowed, const Where& w, Problems& p) {
  for (const auto& [key, value] : obj.items()) {
    bool known = false;
    for (auto a : allowed) known = known || a == key;
    if (!known) p.Add(w, "unknown key " + Quoted(key));
  }
}

namespace {
// On a value that is not an object the library's find gives end(), so the getters treat it like an
// absent key. The pointer leads into obj and is good only as long as obj is.
const Json* Find(const Json& obj, std::string_view key) {
  auto it = obj.find(std::string(key));
  return it == obj.end() ? nullptr : &*it;
}
void WrongType(const Json& v, std::string_view key, std::string_view wanted, const Where& w, Problems& p) {
  p.Add(w, std::string(key) + " must be " + std::string(wanted) + ", found " + std::string(JsonKind(v)));
}
}  // namespace

std::optional<std::string> GetString(const Json& obj, std::string_view key, const Where& w, Problems& p) {
  const Json* v = Find(obj, key);
  if (!v) return std::nullopt;
  if (!v->is_string()) {
    WrongType(*v, key, "a string", w, p);
    return std::nullopt;
  }
  return v->get<std::string>();
}

std::optional<bool> GetBool(const Json& obj, std::string_view key, const Where& w, Problems& p) {
  const Json* v = Find(obj, key);
  if (!v) return std::nullopt;
  if (!v->is_boolean()) {
    WrongType(*v, key, "true or false", w, p);
    return std::nullopt;
  }
  return v->get<bool>();
}

std::optional<float> GetNumber(const Json& obj, std::string_view key, const Where& w, Problems& p) {
  const Json* v = Find(obj, key);
  if (!v) return std::nullopt;
  if (!v->is_number()) {
    WrongType(*v, key, "a number", w, p);
    return std::nullopt;
  }
  double d = v->get<double>();
  // Checked as a double, before narrowing. Exactly 1e9 or -1e9 passes; 2e9 is reported.
  if (!std::isfinite(d) || std::fabs(d) > 1e9) {
    p.Add(w, std::string(key) + " is out of range");
    return std::nullopt;
  }
  // A float holds whole numbers exactly only up to 16777216, so 16777217 comes out as 16777216.
  return static_cast<float>(d);
}

std::optional<int32_t> AsInt32(const Json& j) {
  if (j.is_number_integer()) {
    auto v = j.get<int64_t>();
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
      return static_cast<int32_t>(v);
  } else if (j.is_number_unsigned()) {
    auto v = j.get<uint64_t>();
    if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(v);
  }
  // A number written with a fraction, such as 3.0, ends here too: it is stored as a float and is
  // not converted, even when its value is whole.
  return std::nullopt;
}

std::optional<Property> AsProperty(const std::string& name, const Json& value) {
  // The kind keeps true apart from the number 1, though both are stored as 1.
  if (value.is_boolean()) return Property{name, Property::Kind::Bool, value.get<bool>() ? 1 : 0};
  if (auto v = AsInt32(value)) return Property{name, Property::Kind::Int, *v};
  return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view t) {
  // The length test comes first because the reads below rely on it: position 0 must exist, and
  // hex(7) needs nine characters.
  if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return std::nullopt;
  // Turns the two digits at i and i + 1 into 0 to 255, or -1 if either is not a hex digit.
  // "#ff8000" gives 255, 128 and 0, with alpha 255 because none was written.
  auto hex = [&](size_t i) -> int {
    auto d = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    int hi = d(t[i]), lo = d(t[i + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
  };
  int r = hex(1), g = hex(3), b = hex(5), a = t.size() == 9 ? hex(7) : 255;
  // Must come before the casts: as a uint8_t, -1 would turn into a valid-looking 255.
  if (r < 0 || g < 0 || b < 0 || a < 0) return std::nullopt;
  return Color{uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
}

std::optional<Color> GetColor(const Json& obj, std::string_view key, const Where& w, Problems& p) {
  auto s = GetString(obj, key, w, p);
  // GetString has already reported a value that is not a string, so returning here avoids a second
  // line about it.
  if (!s) return std::nullopt;
  auto c = ParseColor(*s);
  if (!c) p.Add(w, std::string(key) + " must be \"#rrggbb\" or \"#rrggbbaa\", found " + Quoted(*s));
  return c;
}

std::optional<std::vector<float>> GetNumbers(const Json& obj, std::string_view key, size_t n, const Where& w,
                                             Problems& p) {
  const Json* v = Find(obj, key);
  if (!v) return std::nullopt;
  // The length is settled before the elements are read, so a list that is too long is refused and
  // not cut short.
  bool ok = v->is_array() && v->size() == n;
  std::vector<float> out;
  if (ok)
    for (const auto& e : *v) {
      // is_number must be tested first, since get<double>() throws on other types. One bad element
      // drops the whole list and gives a single problem, not one for each element.
      if (!e.is_number() || !std::isfinite(e.get<double>()) || std::fabs(e.get<double>()) > 1e9) {
        ok = false;
        break;
      }
      out.push_back(e.get<float>());
    }
  if (!ok) {
    p.Add(w, std::string(key) + " must be a list of " + std::to_string(n) + " numbers");
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<std::string>> GetStrings(const Json& obj, std::string_view key, const Where& w, Problems& p) {
  const Json* v = Find(obj, key);
  if (!v) return std::nullopt;
  // A lone string becomes a list of one, so callers handle a single shape. An empty list is valid
  // and gives an empty vector, which differs from the nothing returned for an absent key.
  if (v->is_string()) return std::vector<std::string>{v->get<std::string>()};
  std::vector<std::string> out;
  bool ok = v->is_array();
  if (ok)
    for (const auto& e : *v) {
      if (!e.is_string()) {
        ok = false;
        break;
      }
      out.push_back(e.get<std::string>());
    }
  if (!ok) {
    p.Add(w, std::string(key) + " must be a string or a list of strings");
    return std::nullopt;
  }
  return out;
}

std::optional<Json> ReadJsonFile(const std::string& path, const std::string& shownName, Problems& p) {
  const WholeFile file = ReadWholeFile(path, kSceneJsonLimits.maxBytes);
  // Each failure reports one line and returns; only kNone goes on to the parser. Messages carry
  // shownName, not the path that was opened.
  switch (file.problem) {
    case FileProblem::kNone: break;
    case FileProblem::kMissing: p.Add({shownName, ""}, "no such file"); return std::nullopt;
    case FileProblem::kNotAFile: p.Add({shownName, ""}, "is not a file"); return std::nullopt;
    case FileProblem::kTooLarge:
      p.Add({shownName, ""}, "too large (" + std::to_string(file.size) + " bytes; at most " +
                                 std::to_string(kSceneJsonLimits.maxBytes) + ")");
      return std::nullopt;
    case FileProblem::kUnreadable: p.Add({shownName, ""}, "cannot be read"); return std::nullopt;
  }
  std::string why;
  auto doc = ParseBoundedJson(file.bytes, kSceneJsonLimits, &why);
  // The parser leaves its reason in why, and the empty doc is then returned as the failure.
  if (!doc) p.Add({shownName, ""}, why);
  return doc;
}

}  // namespace nr
