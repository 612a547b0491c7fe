/*
 * Keeps the game's saves in the page's store, Module.saveStore, behind the engine's SaveStorage
 * interface. Each method copies its names into zero-ended strings, calls into JavaScript and turns
 * the reply, a number or a short word, into the interface's own result. The storage object holds
 * no state, so however many are made, they work on the one store of the page. News of whether
 * changes were saved or lost comes separately, when the engine asks TakeSettled, and
 * PersistSaveFolder has the store flush at once.
 */
#include "platform/web/WebStorage.h"

#include <emscripten.h>

#include <cstdlib>

namespace nr::web {
namespace {

// The store's calls. Strings come back malloc'd (freed here); a read's status
// is 0 ok, 1 missing, 2 cannot be read now.
// The bodies below are JavaScript, which clang-format would mangle (it splits ===).
// clang-format off
EM_JS(char*, nr_js_store_read, (const char* name, int* status), {
  const text = Module.saveStore.read(UTF8ToString(name));
  HEAP32[status >> 2] = text === undefined ? 2 : text === null ? 1 : 0;
  return text ? nrNewUTF8(text) : 0;
});
// The size is in bytes, not characters, and the contents must be UTF-8 text without zero bytes:
// UTF8ToString stops at the first zero even before size.
EM_JS(int, nr_js_store_create, (const char* name, const char* text, int size), {
  return Module.saveStore.create(UTF8ToString(name), UTF8ToString(text, size)) === 'done' ? 1 : 0;
});
EM_JS(int, nr_js_store_rename, (const char* from, const char* to, int noReplace), {
  const r = Module.saveStore.rename(UTF8ToString(from), UTF8ToString(to), noReplace !== 0);
  return r === 'done' ? 0 : r === 'taken' ? 1 : 2;
});
EM_JS(void, nr_js_store_remove, (const char* name), { Module.saveStore.remove(UTF8ToString(name)); });
EM_JS(char*, nr_js_store_names, (const char* prefix), {
  return nrNewUTF8(Module.saveStore.names(UTF8ToString(prefix)).join('\n'));
});
EM_JS(char*, nr_js_store_claim, (), { return nrNewUTF8(Module.saveStore.claim()); });
EM_JS(int, nr_js_store_can_take_over, (), { return Module.saveStore.canTakeOver() ? 1 : 0; });
EM_JS(void, nr_js_store_take_over, (), { Module.saveStore.takeOver(); });
EM_JS(char*, nr_js_store_settled, (), { return nrNewUTF8(Module.saveStore.takeSettled()); });
EM_JS(char*, nr_js_store_why, (), { return nrNewUTF8(Module.saveStore.why()); });
EM_JS(void, nr_js_store_flush, (), { Module.saveStore.flushNow(); });
// clang-format on

std::string Taken(char* s) {
  // Null becomes an empty string. The read call returns null for an empty save as well as for a
  // missing one, so only its status tells the two apart.
  std::string out = s ? s : "";
  std::free(s);
  return out;
}

class IndexedDbStorage final : public SaveStorage {
 public:
  Claim ClaimFolder(std::string* why) override {
    const std::string claim = Taken(nr_js_store_claim());
    *why = Taken(nr_js_store_why());
    if (claim == "held") return Claim::Held;
    if (claim == "elsewhere") {
      *why = "the game is open in another tab";
      return Claim::Elsewhere;
    }
    // Held and Unavailable leave the page's own reason in *why, while the other two results
    // replace or clear it.
    if (claim == "unavailable") return Claim::Unavailable;
    why->clear();  // no Web Locks: nothing to say
    return Claim::Unsupported;
  }
  bool CanTakeOver() const override { return nr_js_store_can_take_over() != 0; }
  void TakeOver() override { nr_js_store_take_over(); }

  Status Read(std::string_view name, size_t maxBytes, std::string* bytes, std::string* why) override {
    int status = 0;
    const std::string text = Taken(nr_js_store_read(std::string(name).c_str(), &status));
    if (status == 1) return Status::Missing;
    if (status == 2) {
      *why = "cannot be read from IndexedDB now";
      return Status::Unreadable;
    }
    // The limit itself still passes: with maxBytes 100, a text of 100 bytes is Ok and one of 101
    // is TooLarge. *bytes is written only on Ok.
    if (text.size() > maxBytes) {
      *why = "is too large to be a save (" + std::to_string(text.size()) + " bytes)";
      return Status::TooLarge;
    }
    *bytes = text;
    return Status::Ok;
  }
  Outcome CreateDurably(std::string_view name, std::string_view bytes, std::string*) override {
    const std::string text(bytes);
    return nr_js_store_create(std::string(name).c_str(), text.c_str(), static_cast<int>(text.size())) ? Outcome::Done
                                                                                                      : Outcome::Taken;
  }
  bool Replace(std::string_view from, std::string_view to, std::string* why) override {
    if (nr_js_store_rename(std::string(from).c_str(), std::string(to).c_str(), 0) == 0) return true;
    *why = "cannot be renamed: there is no " + std::string(from);
    return false;
  }
  Outcome MoveAside(std::string_view from, std::string_view to, std::string* why) override {
    // The last argument, 1, forbids overwriting, so an existing target comes back as Taken;
    // Replace passes 0 to let the new file take the old one's place.
    switch (nr_js_store_rename(std::string(from).c_str(), std::string(to).c_str(), 1)) {
      case 0: return Outcome::Done;
      case 1: return Outcome::Taken;
      default: *why = "cannot be renamed: there is no " + std::string(from); return Outcome::Failed;
    }
  }
  bool Remove(std::string_view name, std::string*) override {
    nr_js_store_remove(std::string(name).c_str());
    return true;
  }
  std::vector<std::string> NamesStartingWith(std::string_view prefix) override {
    const std::string all = Taken(nr_js_store_names(std::string(prefix).c_str()));
    std::vector<std::string> names;
    for (size_t at = 0; at < all.size();) {
      // The last name has no newline after it, so find gives npos and min cuts that to the size.
      // For "a\nbc" the ends are 1 and 4, giving "a" and "bc", and at becomes 5, which ends the
      // loop. An empty reply gives no names.
      const size_t end = std::min(all.find('\n', at), all.size());
      if (end > at) names.push_back(all.substr(at, end - at));
      at = end + 1;
    }
    return names;
  }
  Settled TakeSettled(std::string* why) override {
    const std::string news = Taken(nr_js_store_settled());
    // With no news *why stays untouched; otherwise the reason is fetched, and a word other than
    // "saved" or "lost" counts as Failed.
    if (news.empty()) return Settled::Nothing;
    *why = Taken(nr_js_store_why());
    if (news == "saved") return Settled::Saved;
    if (news == "lost") return Settled::Lost;
    return Settled::Failed;
  }
};

}  // namespace

// The folder name is ignored, since the page has a single store.
std::unique_ptr<SaveStorage> MakeIndexedDbStorage(const std::string&) { return std::make_unique<IndexedDbStorage>(); }

// WebApp::Hidden calls this because a browser may discard a hidden page without running another
// frame.
void PersistSaveFolder() { nr_js_store_flush(); }

}  // namespace nr::web
