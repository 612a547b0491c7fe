/*
 * Keeps one save entry in a SaveStorage and decides when it may be replaced. Read and Write both
 * claim the folder first, then clear old temporaries and go through ReadEntry, which sorts what it
 * finds into four outcomes; Write skips that reading once examined_ is set. block_ holds the
 * reason writing is forbidden, and failing_ whether the last write failed. Changes in either are
 * left in notice_, a single slot that TakeNotice empties, so a newer notice replaces one not yet
 * taken.
 */
#include "platform/SaveFile.h"

#include <chrono>
#include <ctime>
#include <random>
#include <utility>

#include "platform/JsonCheck.h"

namespace nr {

namespace {
constexpr int kFormat = 1;
constexpr int kNameAttempts = 16;   // fresh random names tried before giving up
constexpr size_t kLoggedSkips = 8;  // skipped properties named one by one

// Names nobody can guess ahead: 64 bits from the system's random source.
std::string RandomHex() {
  static std::random_device device;
  const uint64_t v = (static_cast<uint64_t>(device()) << 32) ^ device();
  // Sixteen hex digits and the terminator.
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(v));
  return out;
}

// UTC with fixed-width fields, so stamped names sort by time.
std::string Stamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char out[32];
  std::strftime(out, sizeof out, "%Y%m%d-%H%M%S", &utc);
  return out;
}
}  // namespace

std::string SaveFile::TextOf(const std::vector<Property>& properties) {
  Json doc;
  doc["format"] = kFormat;
  Json& props = doc["properties"];
  // Set to an object even when there are no properties: left null, it would be taken for damage by
  // ReadEntry.
  props = Json::object();
  for (const auto& p : properties) {
    if (p.kind == Property::Kind::Bool)
      props[p.name] = p.value != 0;
    else
      props[p.name] = p.value;
  }
  return doc.dump(1, '\t') + "\n";
}

SaveFile::SaveFile(SaveStorage& storage, std::string name, LogFn log)
    : storage_(storage), name_(std::move(name)), log_(std::move(log)) {}

void SaveFile::Claim() {
  if (claimed_) return;
  // Set before asking, so the storage is asked once and its answer stands for this object's life.
  claimed_ = true;
  std::string why;
  switch (storage_.ClaimFolder(&why)) {
    case SaveStorage::Claim::Held: return;
    case SaveStorage::Claim::Unsupported:
      if (!why.empty()) log_("save file: " + why + "; playing without a lock on the save folder");
      return;
    case SaveStorage::Claim::Elsewhere:
      log_("save file: " + why + "; this game reads the save but never writes it");
      block_ = Block::Elsewhere;
      Tell(SaveNotice::OpenElsewhere);
      return;
    case SaveStorage::Claim::Unavailable:
      log_("save file: " + why + "; nothing can be saved");
      block_ = Block::NoStorage;
      Tell(SaveNotice::NoStorage);
      return;
  }
}

std::optional<SaveNotice> SaveFile::TakeNotice() { return std::exchange(notice_, std::nullopt); }

// Logs each failure but tells the player only when the state flips: fail, fail, succeed gives one
// CannotSave and one SavingAgain.
void SaveFile::Settle(bool saved, const std::string& why) {
  if (saved && failing_) {
    failing_ = false;
    log_("save file " + name_ + " is written again");
    Tell(SaveNotice::SavingAgain);
  } else if (!saved) {
    log_("save file " + name_ + " cannot be written: " + why + "; the previous save is kept");
    if (!failing_) Tell(SaveNotice::CannotSave);
    failing_ = true;
  }
}

void SaveFile::Poll() {
  std::string why;
  switch (storage_.TakeSettled(&why)) {
    case SaveStorage::Settled::Nothing: return;
    case SaveStorage::Settled::Saved: return Settle(true, "");
    case SaveStorage::Settled::Failed: return Settle(false, why);
    case SaveStorage::Settled::Lost:
      // A loss reported again is neither logged nor told twice.
      if (block_ == Block::TakenOver) return;
      log_("save file: " + why + "; this game no longer writes the save");
      block_ = Block::TakenOver;
      Tell(SaveNotice::TakenOver);
      return;
  }
}

// The prefix matches the names Write makes. It runs once, and before Write creates its first
// temporary, so it cannot remove one this object is still using.
void SaveFile::CleanTemporaries() {
  if (cleaned_) return;
  cleaned_ = true;
  for (const std::string& temp : storage_.NamesStartingWith(name_ + ".tmp")) {
    std::string why;
    if (storage_.Remove(temp, &why))
      log_("save file: removed " + temp + ", left by a save that was interrupted");
    else
      log_("save file: " + temp + ", left by a save that was interrupted, " + why);
  }
}

SaveFile::Parse SaveFile::ReadEntry(std::vector<Property>* out, std::string* why) {
  CleanTemporaries();
  std::string text;
  switch (storage_.Read(name_, kSaveJsonLimits.maxBytes, &text, why)) {
    case SaveStorage::Status::Missing: return Parse::Missing;
    case SaveStorage::Status::Unreadable: return Parse::Unreadable;  // not "no save", not damaged either
    // Counts as damage, so the callers move it aside as they do a text that does not parse.
    case SaveStorage::Status::TooLarge: return Parse::Damaged;
    case SaveStorage::Status::Ok: break;
  }
  // Stored before parsing, so KeepCopyAside has the exact bytes, including any properties skipped
  // below.
  lastRead_ = text;
  std::string parseWhy;
  auto doc = ParseBoundedJson(text, kSaveJsonLimits, &parseWhy);
  if (!doc) {
    *why = "is not a readable save: " + parseWhy;
    return Parse::Damaged;
  }
  auto format = doc->is_object() ? doc->find("format") : doc->end();
  auto props = doc->is_object() ? doc->find("properties") : doc->end();
  // The order matters: the iterators are dereferenced only after the object and end() tests. A
  // format written as 1.0 is refused, being no integer.
  if (!doc->is_object() || format == doc->end() || !format->is_number_integer() || format->get<int64_t>() != kFormat ||
      props == doc->end() || !props->is_object()) {
    *why = "is not a save file of format 1 ({\"format\": 1, \"properties\": {...}})";
    return Parse::Damaged;
  }
  out->clear();
  size_t skipped = 0;
  for (const auto& [name, value] : props->items()) {
    if (auto property = AsProperty(name, value)) {
      out->push_back(std::move(*property));
    } else if (++skipped <= kLoggedSkips) {
      // With ten unusable properties, eight are named here and the line after the loop reports 2
      // more. Skipping them does not make the save damaged.
      log_("save file: property " + Quoted(name) + " is " + std::string(JsonKind(value)) +
           (value.is_number_integer() || value.is_number_unsigned() ? " outside 32 bits" : "") + "; skipped");
    }
  }
  if (skipped > kLoggedSkips)
    log_("save file: " + std::to_string(skipped - kLoggedSkips) + " more properties of other types skipped");
  return Parse::Ok;
}

// On true the entry's name is free for a new save. Callers store the result in examined_, so after
// a failure the next Write examines the entry again instead of replacing it.
bool SaveFile::KeepAside(const std::string& why) {
  std::string error;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string aside = name_ + ".corrupt-" + Stamp() + "-" + RandomHex();
    switch (storage_.MoveAside(name_, aside, &error)) {
      case SaveStorage::Outcome::Done:
        log_("save file " + name_ + " " + why + "; kept as " + aside + ", starting without a save");
        return true;
      case SaveStorage::Outcome::Taken: continue;  // never over another kept file
      case SaveStorage::Outcome::Failed:
        log_("save file " + name_ + " " + why + "; it could not be moved aside (" + error +
             "), so no save replaces it");
        return false;
    }
  }
  log_("save file " + name_ + " " + why + "; no free name to keep it under, so no save replaces it");
  return false;
}

// Writes from lastRead_ and leaves the entry itself alone, so it still gives the bytes as read if
// a Write has replaced the entry since.
bool SaveFile::KeepCopyAside(std::string_view why) {
  std::string error;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string aside = name_ + ".corrupt-" + Stamp() + "-" + RandomHex();
    switch (storage_.CreateDurably(aside, lastRead_, &error)) {
      case SaveStorage::Outcome::Done:
        log_("save file " + name_ + " " + std::string(why) + "; the file as it was is kept as " + aside);
        return true;
      case SaveStorage::Outcome::Taken: continue;
      case SaveStorage::Outcome::Failed:
        log_("save file " + name_ + " " + std::string(why) + "; a copy could not be kept (" + error + ")");
        return false;
    }
  }
  return false;
}

std::optional<std::vector<Property>> SaveFile::Read() {
  Claim();
  std::vector<Property> props;
  std::string why;
  const Parse parse = ReadEntry(&props, &why);
  // Only the Unreadable block is lifted by a good read; a lost claim or absent storage still
  // forbids writing.
  if (parse != Parse::Unreadable && block_ == Block::Unreadable) block_ = Block::None;  // readable again
  switch (parse) {
    case Parse::Ok: examined_ = true; return props;
    case Parse::Missing: examined_ = true; return std::nullopt;
    case Parse::Damaged:
      examined_ = KeepAside(why);
      if (examined_) Tell(SaveNotice::SaveKeptAside);
      return std::nullopt;
    case Parse::Unreadable:
      log_("save file " + name_ + " " + why + "; it is left as it is and this game does not save over it");
      examined_ = false;
      // Keeps a stronger block from being overwritten, and tells the player once however often the
      // read fails.
      if (block_ == Block::None) {
        block_ = Block::Unreadable;
        Tell(SaveNotice::SaveUnreadable);
      }
      return std::nullopt;
  }
  return std::nullopt;
}

bool SaveFile::SafeToReplace() {
  Claim();
  // This includes an earlier Unreadable: Write does not retry the entry, only a later Read can
  // lift that block.
  if (block_ != Block::None) return false;
  CleanTemporaries();
  if (examined_) return true;
  // A damaged entry nobody has read yet is kept, not replaced; one that
  // cannot be read now is not replaced at all.
  std::vector<Property> old;
  std::string why;
  switch (ReadEntry(&old, &why)) {
    case Parse::Ok:
    case Parse::Missing: examined_ = true; break;
    case Parse::Damaged: examined_ = KeepAside(why); break;
    case Parse::Unreadable:
      log_("save file " + name_ + " " + why + "; it is left as it is and this game does not save over it");
      block_ = Block::Unreadable;
      Tell(SaveNotice::SaveUnreadable);
      return false;
  }
  return examined_;
}

// A refusal by SafeToReplace returns without Settle, so it does not count as a failed write and
// raises no CannotSave.
bool SaveFile::Write(const std::vector<Property>& properties) {
  if (!SafeToReplace()) return false;
  const std::string text = TextOf(properties);
  std::string why;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string temp = name_ + ".tmp-" + RandomHex();
    switch (storage_.CreateDurably(temp, text, &why)) {
      // Here continue goes on to the next random name, while break only leaves the switch and
      // reaches the break below it, which ends the loop.
      case SaveStorage::Outcome::Taken: continue;
      case SaveStorage::Outcome::Failed: break;
      case SaveStorage::Outcome::Done:
        if (storage_.Replace(temp, name_, &why)) {
          Settle(true, "");
          return true;
        }
        // A separate string, so that why keeps the reason Replace gave.
        std::string ignored;
        storage_.Remove(temp, &ignored);
        break;
    }
    break;
  }
  // Reached with no reason when every attempt found its name taken.
  if (why.empty()) why = "no free name for the temporary file";
  Settle(false, why);
  return false;
}

// Does not examine the entry first, so even a damaged one is removed without being kept aside.
void SaveFile::Delete() {
  Claim();
  if (block_ != Block::None) {
    log_("save file " + name_ + " is not deleted: this game does not write the save");
    return;
  }
  std::string why;
  if (!storage_.Remove(name_, &why)) log_("save file " + name_ + " " + why);
  examined_ = true;
}

}  // namespace nr
