#include "platform/web/WebServices.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace nr::web {
namespace {

// noopener: the opened page gets no handle back to the game's page.
// The bodies below are JavaScript, which clang-format would mangle (it splits ===).
// clang-format off
EM_JS(int, nr_js_open_url, (const char* address), {
  window.open(UTF8ToString(address), '_blank', 'noopener');
  return 1;
});

// Returns the languages joined by newlines in a block from _malloc, which the caller must free.
// The extra byte holds the terminating zero, which lengthBytesUTF8 does not count.
EM_JS(char*, nr_js_languages, (), {
  const list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
  const text = list.join(String.fromCharCode(10));
  const size = lengthBytesUTF8(text) + 1;
  const p = _malloc(size);
  stringToUTF8(text, p, size);
  return p;
});

EM_JS(void, nr_js_log, (const char* line), { console.log(UTF8ToString(line)); });
// clang-format on

}  // namespace

bool WebServices::OpenUrl(std::string_view address) {
  const std::string a(address);
  return nr_js_open_url(a.c_str()) != 0;
}

std::vector<std::string> WebServices::PreferredLocales() {
  char* text = nr_js_languages();
  std::vector<std::string> locales;
  std::string current;
  for (const char* c = text; *c; ++c) {
    if (*c == '\n') {
      if (!current.empty()) locales.push_back(current);
      current.clear();
    } else {
      current += *c;
    }
  }
  // The last entry has no newline after it, so it is added here: "de\nen" yields "de" in the loop
  // and "en" now. Empty entries are dropped, so the list itself can be empty.
  if (!current.empty()) locales.push_back(current);
  std::free(text);
  return locales;
}

void WebServices::Log(std::string_view line) {
  const std::string l(line);
  nr_js_log(l.c_str());
}

}  // namespace nr::web
