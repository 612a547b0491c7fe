#pragma once
// The title scene's controller: the timed opening (maker's logo, wind, the
// title word moving in, the logo, the music, the start button), then the zoom,
// the fade and the game scene 2.5 s after start is pressed. Whether the game
// resumes or begins anew is the game scene's own decision.

#include "core/Stage.h"

namespace nr {

class TitleManager : public StepController<TitleManager> {
 public:
  static constexpr const char* kType = "TitleManager";
  explicit TitleManager(Stage& stage) : StepController(stage) {}

  void Require(SceneRequirements& needs) const override;
  void Awake() override;
  void Start() override;

#define NR_STEP(name) void name();
#include "scenes/TitleSteps.def"
#undef NR_STEP
  enum class Step {
#define NR_STEP(name) name,
#include "scenes/TitleSteps.def"
#undef NR_STEP
  };
  static constexpr StepRow<TitleManager> kSteps[] = {
#define NR_STEP(name) {#name, &TitleManager::name},
#include "scenes/TitleSteps.def"
#undef NR_STEP
  };

  ElementGroup Loading_Vane;  // [0] the maker's loading logo, [1] its note that the game starts soon
  ElementGroup TitleLogo;  // [0] title word (animated), [1]/[3] logo, [2] start, [4] music, [5] wind, [6] moving word,
                           // [7] wind effect
  ElementGroup TitleFade;  // [0] the fade-out
  AnimationRef title_RamiseMove01;
};

}  // namespace nr
