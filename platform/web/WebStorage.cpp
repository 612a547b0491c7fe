#include "platform/web/WebStorage.h"

#include <emscripten.h>

#include "platform/posix/FileStorage.h"

namespace nr::web {
namespace {

EM_JS(void, nr_js_persist, (), { Module.page.persist(); });

// File storage whose changes are written through to IndexedDB.
class IndexedDbStorage final : public SaveStorage {
 public:
  explicit IndexedDbStorage(const std::string& dir) : files_(dir) {}
  Status Read(std::string_view name, size_t maxBytes, std::string* bytes, std::string* why) override {
    return files_.Read(name, maxBytes, bytes, why);
  }
  Status Exists(std::string_view name, std::string* why) override { return files_.Exists(name, why); }
  bool WriteDurably(std::string_view name, std::string_view bytes, std::string* why) override {
    return Persisted(files_.WriteDurably(name, bytes, why));
  }
  bool Replace(std::string_view from, std::string_view to, std::string* why) override {
    return Persisted(files_.Replace(from, to, why));
  }
  bool Remove(std::string_view name, std::string* why) override { return Persisted(files_.Remove(name, why)); }

 private:
  static bool Persisted(bool ok) {
    PersistSaveFolder();
    return ok;
  }
  FileStorage files_;
};

}  // namespace

std::unique_ptr<SaveStorage> MakeIndexedDbStorage(const std::string& dir) {
  return std::make_unique<IndexedDbStorage>(dir);
}

void PersistSaveFolder() { nr_js_persist(); }

}  // namespace nr::web
