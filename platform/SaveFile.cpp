#include "platform/SaveFile.h"

#include "platform/JsonCheck.h"

namespace nr {

namespace {
constexpr int kFormat = 1;
constexpr size_t kMaxSaveBytes = 4 << 20;  // a save is a few kilobytes
constexpr int kMaxKeptAside = 1000;

std::string TextOf(const std::vector<Property>& properties) {
  Json doc;
  doc["format"] = kFormat;
  Json& props = doc["properties"];
  props = Json::object();
  for (const auto& p : properties) {
    if (p.kind == Property::Kind::Bool) props[p.name] = p.value != 0;
    else props[p.name] = p.value;
  }
  return doc.dump(1, '\t') + "\n";
}
}  // namespace

SaveFile::SaveFile(SaveStorage& storage, std::string name, LogFn log)
    : storage_(storage), name_(std::move(name)), log_(std::move(log)) {}

SaveFile::Parse SaveFile::ReadEntry(std::vector<Property>* out, std::string* why) {
  std::string text;
  switch (storage_.Read(name_, kMaxSaveBytes, &text, why)) {
    case SaveStorage::Status::Missing: return Parse::Missing;
    case SaveStorage::Status::Failed: return Parse::Damaged;  // what cannot be examined is not "no save"
    case SaveStorage::Status::Ok: break;
  }
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const std::exception& e) {
    *why = std::string("is not valid JSON: ") + e.what();
    return Parse::Damaged;
  }
  auto format = doc.is_object() ? doc.find("format") : doc.end();
  if (!doc.is_object() || format == doc.end() || !format->is_number_integer() || format->get<int64_t>() != kFormat ||
      !doc.contains("properties") || !doc["properties"].is_object()) {
    *why = "is not a save file of format 1 ({\"format\": 1, \"properties\": {...}})";
    return Parse::Damaged;
  }
  out->clear();
  for (const auto& [name, value] : doc["properties"].items()) {
    if (auto property = AsProperty(name, value)) {
      out->push_back(std::move(*property));
    } else {
      log_("save file: property " + Quoted(name) + " is " + std::string(JsonKind(value)) +
           (value.is_number_integer() || value.is_number_unsigned() ? " outside 32 bits" : "") + "; skipped");
    }
  }
  return Parse::Ok;
}

bool SaveFile::KeepAside(const std::string& why) {
  std::string aside = name_ + ".corrupt", error;
  for (int n = 1; n < kMaxKeptAside; ++n) {
    SaveStorage::Status taken = storage_.Exists(aside, &error);
    if (taken == SaveStorage::Status::Missing) break;
    if (taken == SaveStorage::Status::Failed) {
      log_("save file " + name_ + " " + why + "; it cannot be moved aside (" + error + "), so no save replaces it");
      return false;
    }
    aside = name_ + ".corrupt." + std::to_string(n);
  }
  if (!storage_.Replace(name_, aside, &error)) {
    log_("save file " + name_ + " " + why + "; it could not be moved aside (" + error + "), so no save replaces it");
    return false;
  }
  log_("save file " + name_ + " " + why + "; kept as " + aside + ", starting without a save");
  return true;
}

std::optional<std::vector<Property>> SaveFile::Read() {
  std::vector<Property> props;
  std::string why;
  switch (ReadEntry(&props, &why)) {
    case Parse::Ok: examined_ = true; return props;
    case Parse::Missing: examined_ = true; return std::nullopt;
    case Parse::Damaged: examined_ = KeepAside(why); return std::nullopt;
  }
  return std::nullopt;
}

bool SaveFile::SafeToReplace() {
  if (examined_) return true;
  // A damaged entry nobody has read yet is kept, not replaced.
  std::vector<Property> old;
  std::string why;
  examined_ = ReadEntry(&old, &why) != Parse::Damaged || KeepAside(why);
  return examined_;
}

bool SaveFile::Write(const std::vector<Property>& properties) {
  if (!SafeToReplace()) return false;
  const std::string temp = name_ + ".tmp";
  std::string why;
  if (!storage_.WriteDurably(temp, TextOf(properties), &why) || !storage_.Replace(temp, name_, &why)) {
    std::string ignored;
    storage_.Remove(temp, &ignored);
    log_("save file " + name_ + " cannot be written: " + why + "; the previous save is kept");
    return false;
  }
  return true;
}

void SaveFile::Delete() {
  std::string why;
  if (!storage_.Remove(name_, &why)) log_("save file " + name_ + " " + why);
  examined_ = true;
}

}  // namespace nr
