// Fuzzes the save loader with any bytes as the save file. Beyond not
// crashing or hanging it checks what the save file promises: a file that
// cannot be loaded is kept aside exactly as it was and no longer stands in
// the save's place; one that loads gives back, after a write, what was
// written; a copy kept aside is the file byte for byte; and the record the
// game repairs it into holds counters in their ranges and at most one view.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/GameRecord.h"
#include "core/RecordChecks.h"
#include "platform/SaveFile.h"
#include "tests/unit/memory_storage.h"

namespace {

using nr::Property;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_save: %s\n", what);
  std::abort();
}

const char* kName = "save.json";

std::string KeptAside(nr::MemoryStorage& s) {
  auto names = s.NamesStartingWith(std::string(kName) + ".corrupt-");
  if (names.size() != 1) Fail("not exactly one file kept aside");
  return s.entries[names[0]];
}

bool Same(const std::vector<Property>& a, const std::vector<Property>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || a[i].kind != b[i].kind || a[i].value != b[i].value) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  nr::MemoryStorage storage;
  storage.entries[kName] = bytes;
  auto quiet = [](std::string_view) {};
  nr::SaveFile file(storage, kName, quiet);
  auto props = file.Read();
  if (!props) {
    if (storage.entries.count(kName)) Fail("a save that did not load still stands in its place");
    if (KeptAside(storage) != bytes) Fail("the file kept aside differs from the file");
    return 0;
  }
  // A copy kept aside is exact, and the file itself stays.
  if (!file.KeepCopyAside("fuzzing") || KeptAside(storage) != bytes) Fail("the copy kept aside differs");
  if (storage.entries[kName] != bytes) Fail("keeping a copy changed the file");

  // The game's side: assign what fits, repair, and look.
  nr::GameRecord record;
  for (const Property& p : *props)
    if (const nr::FieldInfo* f = nr::FindRecordField(p.name); f && f->saved) f->Set(record, p.value);
  nr::RepairRestoredRecord(record);
  for (const auto& c : nr::kCounterRanges)
    if (record.*c.field < c.min || record.*c.field > c.max) Fail("a counter out of range after the repair");
  auto views = nr::SetViewFlags(record);
  if (views.size() > 1) Fail("several view flags after the repair");
  if (!record.inOpningDemo && !views.empty() && std::string(views[0]) != "inRoom01B")
    Fail("a view flag before the opening demo after the repair");

  // A write followed by a read gives back what was written.
  if (!file.Write(*props)) Fail("a write failed");
  nr::SaveFile again(storage, kName, quiet);
  auto back = again.Read();
  if (!back || !Same(*back, *props)) Fail("a write followed by a read gave back something else");
  return 0;
}
