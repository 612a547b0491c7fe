#pragma once
// Defensive reading of scene-file JSON: every helper checks the type of what
// it reads and reports a problem as "file: place: problem" instead of throwing.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Stage.h"
#include "platform/BoundedJson.h"
#include "platform/ElementTree.h"

namespace nr {

// Where a value lies, for messages.
struct Where {
  std::string file;
  std::string place;  // may be empty
  Where At(std::string_view sub) const {
    return {file, place.empty() ? std::string(sub) : place + ": " + std::string(sub)};
  }
};

class Problems {
 public:
  void Add(const Where& w, std::string_view problem);
  void AddPlain(std::string line);
  bool empty() const { return lines_.empty(); }
  size_t size() const { return lines_.size() + more_; }
  // The first kKept problems; a hostile file can hold millions, and the
  // first ones are what the designer needs.
  const std::vector<std::string>& lines() const { return lines_; }
  std::string Joined() const;
  static constexpr size_t kKept = 200;

 private:
  std::vector<std::string> lines_;
  size_t more_ = 0;  // problems beyond the kept ones, only counted
};

// A short description of a JSON value's type: "a string", "a number" ...
std::string_view JsonKind(const Json& j);
// Quotes a string for messages.
std::string Quoted(std::string_view s);

// Reports every key of `obj` that is not in `allowed`.
void CheckKeys(const Json& obj, std::initializer_list<std::string_view> allowed, const Where& w, Problems& p);

// Each getter returns nothing when the key is absent (no problem) or has the
// wrong type (a problem is reported).
std::optional<std::string> GetString(const Json& obj, std::string_view key, const Where& w, Problems& p);
std::optional<bool> GetBool(const Json& obj, std::string_view key, const Where& w, Problems& p);
std::optional<float> GetNumber(const Json& obj, std::string_view key, const Where& w, Problems& p);
// A JSON integer that fits 32 bits.
std::optional<int32_t> AsInt32(const Json& j);
// A named boolean or 32-bit integer, as save files and initial values hold
// them; nothing for any other value.
std::optional<Property> AsProperty(const std::string& name, const Json& value);
// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
std::optional<Color> GetColor(const Json& obj, std::string_view key, const Where& w, Problems& p);
// A list of exactly n numbers.
std::optional<std::vector<float>> GetNumbers(const Json& obj, std::string_view key, size_t n, const Where& w,
                                             Problems& p);
// A string or a list of strings.
std::optional<std::vector<std::string>> GetStrings(const Json& obj, std::string_view key, const Where& w, Problems& p);

// Reads and parses a file within the scene limits (size, depth, linear
// time). On failure reports why (the parser's line and column for malformed
// JSON) and returns nothing.
std::optional<Json> ReadJsonFile(const std::string& path, const std::string& shownName, Problems& p);

}  // namespace nr
