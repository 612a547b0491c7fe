// Binding the stage handles, and declaring to the scene loader everything the
// game scene's logic addresses (the same tables drive both).

#include "core/GameManager.h"
#include "core/RewardSource.h"

namespace nr {
namespace {

// Splits the binding of tweens and animations into three passes, one for each Bind method of
// GameManager at the end of the file. A row is bound only in the pass it names, while Require
// declares the rows of all passes at once. The startup pass has to run before the status bar pass,
// because it fills the groups through which animations are found.
enum When { STARTUP, STATUSBAR, SETTINGS };

struct TweenRow {
  TweenRef GameHandles::*handle;
  const char* id;
  When when;
};
constexpr TweenRow kTweens[] = {
#define NR_TWEEN(handle, id, when) {&GameHandles::handle, id, when},
#include "core/GameTweens.def"
#undef NR_TWEEN
};

// An animation has no id of its own here: it is found through the element at index in group.
// groupName repeats the group as text because the scene requirements name groups by string.
struct AnimationRow {
  AnimationRef GameHandles::*handle;
  ElementGroup GameHandles::*group;
  const char* groupName;
  int index;
  When when;
};
constexpr AnimationRow kAnimations[] = {
#define NR_ANIM(handle, group, index, when) {&GameHandles::handle, &GameHandles::group, #group, index, when},
#define NR_ANIM_CLIP(handle, clip)
#include "core/GameAnimations.def"
#undef NR_ANIM
#undef NR_ANIM_CLIP
};

// One row per clip, so an animation with several clips has several rows with the same handle. The
// .def file mixes both row kinds, and each table blanks out the macro of the other.
struct ClipRow {
  AnimationRef GameHandles::*handle;
  const char* clip;
};
constexpr ClipRow kClips[] = {
#define NR_ANIM(handle, group, index, when)
#define NR_ANIM_CLIP(handle, clip) {&GameHandles::handle, clip},
#include "core/GameAnimations.def"
#undef NR_ANIM
#undef NR_ANIM_CLIP
};

// highest is the last index used, not a count, so a dial group of 4 dials gets 3.
struct GroupRow {
  ElementGroup GameHandles::*group;
  const char* name;
  int highest;
};
constexpr GroupRow kGroups[] = {
#define NR_GROUP(name, highest) {&GameHandles::name, #name, highest},
#define NR_DIAL(nn, dials, pictures) {&GameHandles::Ans##nn##button_0, "Ans" #nn "button_0", (dials)-1},
#include "core/GameGroups.def"
#undef NR_GROUP
#undef NR_DIAL
};

struct PictureTableRow {
  PictureTable GameHandles::*table;
  const char* name;
  int size;
};
constexpr PictureTableRow kPictureTables[] = {
#define NR_GROUP(name, highest)
#define NR_DIAL(nn, dials, pictures) {&GameHandles::Ans##nn##buttonPicture, "Ans" #nn "buttonPicture", pictures},
#include "core/GameGroups.def"
#undef NR_GROUP
#undef NR_DIAL
};

// minSize is a count, one more than the highest index needed: the shop's SE_UI[20] needs 21
// entries. A 0 asks for the table without a minimum length.
struct SoundTableRow {
  ClipTable GameHandles::*table;
  const char* name;
  int minSize;
};
constexpr SoundTableRow kSoundTables[] = {
    {&GameHandles::SE_UI, "SE_UI", 21},
    {&GameHandles::SE_BG, "SE_BG", 98},
    {&GameHandles::SE_EV, "SE_EV", 0},
};

constexpr const char* kGameManagerElement = "GameManager";
constexpr const char* kAdMobElement = "AdMobManager";

}  // namespace

void GameManager::Require(SceneRequirements& needs) const {
  for (const auto& g : kGroups) needs.groups.push_back({g.name, g.highest});
  for (const auto& t : kTweens) needs.tweenIds.emplace_back(t.id);
  for (const auto& a : kAnimations) {
    // Clips are matched by comparing member pointers. An animation without clip rows is still
    // required, with an empty clip list.
    SceneRequirements::Animation need{a.groupName, a.index, {}};
    for (const auto& c : kClips)
      if (c.handle == a.handle) need.clips.emplace_back(c.clip);
    needs.animations.push_back(std::move(need));
  }
  for (const auto& s : kSoundTables) needs.soundTables.push_back({s.name, s.minSize});
  for (const auto& p : kPictureTables) needs.pictureTables.push_back({p.name, p.size});
  // This assignment replaces the whole list, unlike the appends above, so further elements must be
  // added after it.
  needs.elements = {kGameManagerElement, kAdMobElement, "panelRooms", "UI_CoinValue", "UI_SoulValue", "UI_WorkValue"};
  // The "+N" beside the coin and soul counters (inventory/CounterGains.cpp).
  for (const char* e : {"status_coins_gain", "status_coins_gain_value", "status_souls_gain", "status_souls_gain_value"})
    needs.elements.emplace_back(e);
}

// Groups, tables and single elements are bound before anything else: every
// later binding step addresses elements through them.
static void BindGroupsAndTables(GameContext& gm, Stage& stage) {
  for (const auto& g : kGroups) gm.*(g.group) = stage.FindGroup(g.name);
  for (const auto& p : kPictureTables) gm.*(p.table) = stage.FindPictureTable(p.name);
  for (const auto& s : kSoundTables) gm.*(s.table) = stage.FindSoundTable(s.name);
  gm.panelRooms = stage.FindElementByName("panelRooms");
  gm.UI_CoinValue = stage.FindElementByName("UI_CoinValue");
  gm.UI_SoulValue = stage.FindElementByName("UI_SoulValue");
  gm.UI_WorkValue = stage.FindElementByName("UI_WorkValue");
}

static void BindTweens(GameContext& gm, Stage& stage, When when) {
  for (const auto& t : kTweens)
    if (t.when == when) gm.*(t.handle) = stage.FindTweenById(t.id);
}

static void BindAnimations(GameContext& gm, Stage& stage, When when) {
  // The group is read from gm, not from the stage, so it must already be bound here.
  for (const auto& a : kAnimations)
    if (a.when == when) gm.*(a.handle) = stage.FindAnimation((gm.*(a.group))[a.index]);
}

void GameManager::BindStartupHandles() {
  BindGroupsAndTables(*this, stage_);
  // 1. The sound source of GameManager's own element.
  audioSource = stage_.FindSoundSource(kGameManagerElement);
  // 2. The settings icon's tap tween comes first of all tweens.
  SettingIcon_Tap01 = stage_.FindTweenById("SettingIcon_Tap01");
  // 3. The ad component whose reward the frame refresh polls.
  adm = stage_.FindElementByName(kAdMobElement);
  // The cast gives null when the controller found is not a RewardSource, so admscript can be null
  // after binding.
  admscript = dynamic_cast<RewardSource*>(stage_.FindController(adm, RewardSource::kControllerType));
  // 4. The rooms' tweens and animations (the tables list them room by room).
  BindTweens(*this, stage_, STARTUP);
  BindAnimations(*this, stage_, STARTUP);
}

void GameManager::BindStatusBarHandles() {
  BindTweens(*this, stage_, STATUSBAR);
  BindAnimations(*this, stage_, STATUSBAR);
}

// No animations are bound in this pass, so an animation row marked SETTINGS would be declared but
// its handle never set here.
void GameManager::BindSettingsHandles() { BindTweens(*this, stage_, SETTINGS); }

}  // namespace nr
