#pragma once
// JSON from files the game does not control (save files, scene files):
// parsed with a bounded size and nesting depth, in time linear in the size
// of the text. The stock DOM parser of an ordered object searches its keys on
// every insert (quadratic in the keys of one object), so this one builds the
// document itself from parser events, appending each member and checking
// duplicates with a hash set. A key given twice in one object is refused.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace nr {

using Json = nlohmann::ordered_json;

struct JsonLimits {
  size_t maxBytes;
  int maxDepth;  // objects and lists nested in each other, the outermost counting 1
};

// Scene files and text files: far above what a designer writes.
inline constexpr JsonLimits kSceneJsonLimits{8u << 20, 64};

// The document, or nothing with *why ("malformed JSON: parse error at line
// 3, column 7: ...", "nested deeper than 64 levels", ...).
std::optional<Json> ParseBoundedJson(std::string_view text, const JsonLimits& limits, std::string* why);

}  // namespace nr
