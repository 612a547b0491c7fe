// The save store: the saved fields of the record, written at the save points
// and put back when the game scene loads, before the start-up.
#include "core/SaveStore.h"

#include <string>

#include "core/GameManager.h"
#include "core/RecordChecks.h"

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

int AssignProperties(GameRecord& record, std::span<const Property> properties, bool savedOnly, std::string_view source,
                     Stage& stage) {
  // A hostile file may hold any number of strangers: the first few are
  // named, the rest counted.
  constexpr int kNamed = 8;
  int assigned = 0, skipped = 0;
  auto skip = [&](const std::string& line) {
    if (++skipped <= kNamed) stage.Log(std::string(source) + ": " + line);
  };
  for (const auto& p : properties) {
    const FieldInfo* f = FindRecordField(p.name);
    if (!f || (savedOnly && !f->saved)) {
      skip("skipped unknown property \"" + p.name + "\"");
      continue;
    }
    if (KindOf(f->type) != p.kind) {
      skip("skipped property \"" + p.name + "\": expected " + (f->type == FieldType::Int ? "an integer" : "a boolean"));
      continue;
    }
    f->Set(record, p.value);
    ++assigned;
  }
  if (skipped > kNamed)
    stage.Log(std::string(source) + ": " + std::to_string(skipped - kNamed) + " more properties skipped");
  return assigned;
}

// A save is read back as the game wrote it or not at all: values the game
// never makes (a counter out of its range, two views at once, a view before
// the opening demo) are repaired, each with a log line, and the file as it
// was is kept aside for a look later.
void GameManager::RestoreSave() {
  auto saved = stage_.ReadSave();
  if (!saved) return;
  AssignProperties(*this, *saved, true, "save file", stage_);
  std::vector<std::string> repairs = RepairRestoredRecord(*this);
  for (const std::string& r : repairs) stage_.Log("save file: " + r);
  if (!repairs.empty()) stage_.KeepSaveCopyAside("held values the game never makes");
}

void GameManager::SaveGame() { stage_.WriteSave(SavedProperties(*this)); }

void GameManager::DeleteSaveFile() { stage_.DeleteSave(); }

void GameManager::ExitSave01() { SaveGame(); }

}  // namespace nr
