// The game in a web page (./scripts/web): the browser front-end with the
// game's setup. The page calls in from then on; main returns and the
// program stays alive.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "app/GameHooks.h"
#include "app/GameSetup.h"
#include "platform/web/WebApp.h"

namespace {

#ifdef NR_WEB_TEST_HOOKS
// The test page hands over "--scene NAME" from its address (?scene=NAME); anything
// else, or a name that is not a plain scene name, starts the usual scene.
std::string StartScene(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--scene") {
    const std::string_view name = argv[2];
    const bool plain = !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    if (plain) return std::string(name);
  }
  return std::string(nr::kStartSceneName);
}
#else
// The public page starts where a player starts.
std::string StartScene(int, char**) { return std::string(nr::kStartSceneName); }
#endif

}  // namespace

int main(int argc, char** argv) {
  const nr::AppOptions options;
  nr::web::WebOptions w;
  w.engineConfig = [options](const nr::FrontEndParts& parts) { return nr::GameEngineConfig(options, parts); };
  w.languages = nr::kGameLanguages;
  w.startScene = StartScene(argc, argv);
  w.field = nr::GameRunnerHooks(options).getField;
  return nr::web::StartWeb(w) ? 0 : 1;
}
