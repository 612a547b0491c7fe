#include "core/GameRecord.h"

#include <array>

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
  for (const auto& f : kFields)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace nr
