// The save store: the saved fields of the record, written at the save points
// and put back when the game scene loads, before the start-up.
#include "core/SaveStore.h"

#include <string>

#include "core/GameManager.h"

namespace nr {
namespace {

Property::Kind KindOf(FieldType type) { return type == FieldType::Int ? Property::Kind::Int : Property::Kind::Bool; }

}  // namespace

std::vector<Property> SavedProperties(const GameRecord& record) {
  std::vector<Property> properties;
  for (const auto& f : RecordFields())
    if (f.saved) properties.push_back({std::string(f.name), KindOf(f.type), f.Get(record)});
  return properties;
}

int AssignProperties(GameRecord& record, std::span<const Property> properties, bool savedOnly,
                     std::string_view source, Stage& stage) {
  int assigned = 0;
  for (const auto& p : properties) {
    const FieldInfo* f = FindRecordField(p.name);
    if (!f || (savedOnly && !f->saved)) {
      stage.Log(std::string(source) + ": skipped unknown property \"" + p.name + "\"");
      continue;
    }
    if (KindOf(f->type) != p.kind) {
      stage.Log(std::string(source) + ": skipped property \"" + p.name + "\": expected " +
                (f->type == FieldType::Int ? "an integer" : "a boolean"));
      continue;
    }
    f->Set(record, p.value);
    ++assigned;
  }
  return assigned;
}

void GameManager::RestoreSave() {
  if (auto saved = stage_.ReadSave()) AssignProperties(*this, *saved, true, "save file", stage_);
}

void GameManager::SaveGame() { stage_.WriteSave(SavedProperties(*this)); }

void GameManager::DeleteSaveFile() { stage_.DeleteSave(); }

void GameManager::ExitSave01() { SaveGame(); }

}  // namespace nr
