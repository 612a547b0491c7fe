/*
 * Builds the record's table from the same GameRecord.def that declares the fields, so a row added
 * there reaches the struct, the table and the look-up by name together.
 */
#include "core/GameRecord.h"

#include <array>
#include <unordered_map>

namespace nr {
namespace {

#define SAVED true
#define UNSAVED false
#define NR_INT(name, saved) FieldInfo{#name, FieldType::Int, saved, &GameRecord::name, nullptr},
#define NR_BOOL(name, saved) FieldInfo{#name, FieldType::Bool, saved, nullptr, &GameRecord::name},
constexpr FieldInfo kFields[] = {
#include "core/GameRecord.def"
};
#undef NR_INT
#undef NR_BOOL
#undef SAVED
#undef UNSAVED

}  // namespace

std::span<const FieldInfo> RecordFields() { return kFields; }

const FieldInfo* FindRecordField(std::string_view name) {
  // A save file may name hundreds of thousands of properties: one hash look-up each.
  static const std::unordered_map<std::string_view, const FieldInfo*> byName = [] {
    // The keys are views of the name literals in kFields, which last as long as the program; the
    // map is filled on the first call only.
    std::unordered_map<std::string_view, const FieldInfo*> m;
    for (const auto& f : kFields) m.emplace(f.name, &f);
    return m;
  }();
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

}  // namespace nr
