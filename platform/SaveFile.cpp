#include "platform/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/JsonCheck.h"

namespace fs = std::filesystem;

namespace nr {

namespace {
constexpr int kFormat = 1;
constexpr std::uintmax_t kMaxSaveBytes = 4 << 20;  // a save is a few kilobytes

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

SaveFile::SaveFile(std::string dir, std::string name, LogFn log)
    : dir_(std::move(dir)), name_(std::move(name)), log_(std::move(log)) {}

std::string SaveFile::path() const { return (fs::path(dir_) / name_).string(); }

SaveFile::Parse SaveFile::ReadFile(std::vector<Property>* out, std::string* why) {
  std::error_code ec;
  if (!fs::exists(path(), ec)) return Parse::Missing;
  auto size = fs::file_size(path(), ec);
  if (ec) {
    *why = "cannot be read: " + ec.message();
    return Parse::Damaged;
  }
  if (size > kMaxSaveBytes) {
    *why = "is too large to be a save (" + std::to_string(size) + " bytes)";
    return Parse::Damaged;
  }
  std::ifstream in(path(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    *why = "cannot be read";
    return Parse::Damaged;
  }
  Json doc;
  try {
    doc = Json::parse(text.str());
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

void SaveFile::KeepAside(const std::string& why) {
  std::error_code ec;
  std::string aside = path() + ".corrupt";
  for (int n = 1; fs::exists(aside, ec) && n < 1000; ++n) aside = path() + ".corrupt." + std::to_string(n);
  fs::rename(path(), aside, ec);
  if (ec) log_("save file " + path() + " " + why + "; it could not be moved aside (" + ec.message() + ")");
  else log_("save file " + path() + " " + why + "; kept as " + aside + ", starting without a save");
}

std::optional<std::vector<Property>> SaveFile::Read() {
  std::vector<Property> props;
  std::string why;
  switch (ReadFile(&props, &why)) {
    case Parse::Ok: return props;
    case Parse::Missing: return std::nullopt;
    case Parse::Damaged: KeepAside(why); return std::nullopt;
  }
  return std::nullopt;
}

bool SaveFile::Write(const std::vector<Property>& properties) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    log_("save folder " + dir_ + " cannot be created: " + ec.message());
    return false;
  }
  // A damaged file nobody has read yet is kept, not replaced.
  std::vector<Property> old;
  std::string why;
  if (ReadFile(&old, &why) == Parse::Damaged) KeepAside(why);

  Json doc;
  doc["format"] = kFormat;
  Json& props = doc["properties"];
  props = Json::object();
  for (const auto& p : properties) {
    if (p.kind == Property::Kind::Bool) props[p.name] = p.value != 0;
    else props[p.name] = p.value;
  }
  std::string text = doc.dump(1, '\t') + "\n";

  std::string temp = path() + ".tmp." + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log_("save file " + temp + " cannot be created: " + std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  int err = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), path().c_str()) == 0, err = errno;
  if (!ok) {
    ::unlink(temp.c_str());
    log_("save file " + path() + " cannot be written: " + std::strerror(err) + "; the previous save is kept");
    return false;
  }
  // The rename itself must reach the disk too.
  int dirFd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

void SaveFile::Delete() {
  std::error_code ec;
  fs::remove(path(), ec);
  if (ec) log_("save file " + path() + " cannot be deleted: " + ec.message());
}

}  // namespace nr
