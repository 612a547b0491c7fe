// The game in a web page (./scripts/web): the browser front-end with the
// game's setup. The page calls in from then on; main returns and the
// program stays alive.
#include "app/GameHooks.h"
#include "app/GameSetup.h"
#include "platform/web/WebApp.h"

int main() {
  const nr::AppOptions options;
  nr::web::WebOptions w;
  w.engineConfig = [options](const nr::FrontEndParts& parts) { return nr::GameEngineConfig(options, parts); };
  w.languages = nr::kGameLanguages;
  w.startScene = std::string(nr::kStartSceneName);
  w.field = nr::GameRunnerHooks(options).getField;
  return nr::web::StartWeb(w) ? 0 : 1;
}
