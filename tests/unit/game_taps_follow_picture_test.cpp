// What you see is what you tap, over the real game scene: in every view,
// resumed from a save with few flags and from one with every progress flag
// set, no element a tap can reach lies under an opaque element drawn above
// it, and nothing of another view can be reached.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/SaveStore.h"
#include "game_engine_fixture.h"
#include "platform/Engine.h"
#include "platform/SaveFile.h"
#include "platform/TapCoverage.h"
#include "platform/posix/FileStorage.h"
#include "tests/unit/process_tag.h"

namespace nr {
namespace {

namespace fs = std::filesystem;

constexpr int kViews[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// The save of a game in that view: every flag of the profile set, the view's own flag, full energy.
std::vector<Property> SaveIn(int view, bool manyFlags) {
  GameRecord r;
  for (const auto& f : RecordFields())
    if (f.saved && f.type == FieldType::Bool && manyFlags && !f.name.starts_with("inRoom")) f.Set(r, 1);
  r.inOpningDemo = true;
  const std::string flag = "inRoom0" + std::to_string(view % 10) + (view > 10 ? "B" : "A");
  FindRecordField(flag)->Set(r, 1);
  r.RoomNo = view;
  r.EnergyScore = 10;
  r.CoinScore = manyFlags ? 500 : 0;
  return SavedProperties(r);
}

TEST(TapsFollowThePicture, NoReachableElementLiesUnderAnOpaqueOneInAnyView) {
  const fs::path dir = fs::temp_directory_path() / ("nr-taps-picture-" + nr::test::ProcessTag());
  for (bool many : {false, true}) {
    for (int view : kViews) {
      SCOPED_TRACE(std::string(many ? "many flags, " : "few flags, ") + "RoomNo " + std::to_string(view));
      fs::remove_all(dir);
      FileStorage storage(dir.string());
      SaveFile(storage, NR_SAVE_FILE_NAME, [](std::string_view) {}).Write(SaveIn(view, many));

      Engine engine(GameEngineConfig(dir));
      std::string error;
      ASSERT_TRUE(engine.LoadScene("GameScene", &error)) << error;
      for (int f = 0; f < Engine::kFramesPerSecond; ++f) engine.Frame();  // the view settled

      for (const CoveredTap& c : CoveredTaps(engine.tree())) ADD_FAILURE() << Describe(engine.tree(), c);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace nr
