/*
 * Wraps FileStorage so that every operation that may change a file is followed by a request to
 * persist the save folder. Reading and listing go straight to the files and request nothing.
 */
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
  Outcome CreateDurably(std::string_view name, std::string_view bytes, std::string* why) override {
    return Persisted(files_.CreateDurably(name, bytes, why));
  }
  bool Replace(std::string_view from, std::string_view to, std::string* why) override {
    return Persisted(files_.Replace(from, to, why));
  }
  Outcome MoveAside(std::string_view from, std::string_view to, std::string* why) override {
    return Persisted(files_.MoveAside(from, to, why));
  }
  bool Remove(std::string_view name, std::string* why) override { return Persisted(files_.Remove(name, why)); }
  std::vector<std::string> NamesStartingWith(std::string_view prefix) override {
    return files_.NamesStartingWith(prefix);
  }

 private:
  // The file operation is evaluated as the argument, so it has finished before the request goes
  // out. The request is made whatever the result, failures included, and the result passes through
  // unchanged.
  template <typename T>
  static T Persisted(T result) {
    PersistSaveFolder();
    return result;
  }
  FileStorage files_;
};

}  // namespace

std::unique_ptr<SaveStorage> MakeIndexedDbStorage(const std::string& dir) {
  return std::make_unique<IndexedDbStorage>(dir);
}

// Nothing comes back from the page, so the outcomes reported above speak for the file operation
// and not for the write to IndexedDB.
void PersistSaveFolder() { nr_js_persist(); }

}  // namespace nr::web
