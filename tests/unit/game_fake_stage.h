#pragma once
// A small in-memory stage for testing GameManager's logic without the
// engine: every group has 40 elements, every id and element resolves, shown
// flags, played clips, restarted tweens and scheduled steps are recorded, and
// Advance() runs scheduled steps by due time (ties in scheduling order).

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdMobReward.h"
#include "core/GameManager.h"
#include "core/SaveStore.h"

namespace nr::testing {

class FakeStage : public Stage, public StepRegistry {
 public:
  // --- what tests look at ---
  std::map<int, bool> shown;        // element id -> own shown flag
  std::vector<std::string> sounds;  // "SE_UI[5]"
  std::vector<std::string> tweens;  // ids restarted
  std::vector<std::string> logs;
  std::vector<std::pair<std::string, double>> scheduled;  // every ScheduleStep call
  std::map<int, int32_t> texts;
  std::vector<std::string> textKeys;  // every SetElementText key, in order
  float panelX = -1, panelY = -1;
  int panelMoves = 0;
  std::vector<Property> initialValues;
  std::optional<std::vector<Property>> save;  // the "file"
  int writes = 0;
  AdMobReward reward{*this};

  int Id(const std::string& group, int index) {
    auto key = group + "[" + std::to_string(index) + "]";
    auto it = ids_.find(key);
    if (it != ids_.end()) return it->second;
    int id = static_cast<int>(names_.size());
    ids_[key] = id;
    names_.push_back(key);
    return id;
  }
  bool Shown(const std::string& group, int index) {
    auto it = shown.find(Id(group, index));
    return it != shown.end() && it->second;
  }
  bool Touched(const std::string& group, int index) { return shown.count(Id(group, index)) > 0; }
  bool Played(const std::string& clip) const { return std::count(sounds.begin(), sounds.end(), clip) > 0; }
  int ScheduledCount(const std::string& step) const {
    return static_cast<int>(
        std::count_if(scheduled.begin(), scheduled.end(), [&](const auto& s) { return s.first == step; }));
  }

  // Runs every step due within the next `seconds`, in due order.
  void Advance(double seconds) {
    const double end = now_ + seconds + 1e-9;
    while (true) {
      auto it = std::min_element(queue_.begin(), queue_.end(), [](const auto& a, const auto& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
      });
      if (it == queue_.end() || it->due > end) break;
      Queued q = *it;
      queue_.erase(it);
      now_ = q.due;
      Run(q.step);
    }
    now_ = end;
  }
  void Run(const std::string& step) {
    auto it = steps_.find(step);
    if (it != steps_.end()) it->second();
  }
  bool HasStep(const std::string& step) const { return steps_.count(step) > 0; }
  void ClearRecords() {
    sounds.clear();
    tweens.clear();
    scheduled.clear();
  }

  // --- Stage ---
  void SetElementShown(ElementRef e, bool s) override {
    if (e.bound()) shown[e.id] = s;
  }
  void RestartTween(TweenRef t) override {
    if (t.bound()) tweens.push_back(tweenNames_[t.id]);
  }
  TweenRef FindTweenById(std::string_view id) override {
    tweenNames_.emplace_back(id);
    return {static_cast<int32_t>(tweenNames_.size() - 1)};
  }
  AnimationRef FindAnimation(ElementRef e) override { return {e.id}; }
  void PlayAnimation(AnimationRef a) override { animations.push_back(names_.at(a.id)); }
  void PlayAnimationClip(AnimationRef a, std::string_view clip) override {
    animations.push_back(names_.at(a.id) + ":" + std::string(clip));
  }
  std::vector<std::string> animations;
  void PlaySound(ClipRef c) override { sounds.push_back(clipNames_.at(c.id)); }
  void ScheduleStep(std::string_view step, double delay) override {
    scheduled.emplace_back(std::string(step), delay);
    queue_.push_back({std::string(step), now_ + delay, seq_++});
  }
  void SetCounterText(ElementRef text, int32_t value) override { texts[text.id] = value; }
  void SetElementText(ElementRef, std::string_view key) override { textKeys.emplace_back(key); }
  void SetElementPicture(ElementRef, PictureRef) override {}
  void SetRoomPanelPosition(float x, float y) override {
    panelX = x;
    panelY = y;
    ++panelMoves;
  }
  void SwitchScene(std::string_view scene) override { switches.emplace_back(scene); }
  std::vector<std::string> switches;  // every SwitchScene request
  void OpenExternalPage(std::string_view) override {}
  ElementRef FindElementByName(std::string_view name) override { return {Id(std::string(name), -1)}; }
  void Log(std::string_view line) override { logs.emplace_back(line); }
  ElementGroup FindGroup(std::string_view name) override {
    std::vector<ElementRef> refs;
    for (int i = 0; i < 40; ++i) refs.push_back({Id(std::string(name), i)});
    return ElementGroup(std::move(refs));
  }
  ClipTable FindSoundTable(std::string_view name) override {
    std::vector<ClipRef> refs;
    for (int i = 0; i < 100; ++i) {
      clipNames_.push_back(std::string(name) + "[" + std::to_string(i) + "]");
      refs.push_back({static_cast<int32_t>(clipNames_.size() - 1)});
    }
    return ClipTable(std::move(refs));
  }
  PictureTable FindPictureTable(std::string_view) override { return PictureTable(std::vector<PictureRef>(10)); }
  SoundSourceRef FindSoundSource(std::string_view) override { return {0}; }
  Controller* FindController(ElementRef, std::string_view type) override {
    return type == AdMobReward::kType ? &reward : nullptr;
  }
  std::vector<Property> InitialValues(std::string_view) override { return initialValues; }
  std::optional<std::vector<Property>> ReadSave() override { return save; }
  void WriteSave(const std::vector<Property>& p) override {
    save = p;
    ++writes;
  }
  void DeleteSave() override { save.reset(); }
  void KeepSaveCopyAside(std::string_view why) override { keptAside.emplace_back(why); }
  std::vector<std::string> keptAside;

  // --- StepRegistry ---
  void AddStep(std::string_view name, std::function<void()> run) override { steps_[std::string(name)] = run; }

 private:
  struct Queued {
    std::string step;
    double due;
    long seq;
  };
  std::map<std::string, int> ids_;
  std::vector<std::string> names_;
  std::vector<std::string> tweenNames_;
  std::vector<std::string> clipNames_;
  std::map<std::string, std::function<void()>> steps_;
  std::vector<Queued> queue_;
  double now_ = 0;
  long seq_ = 0;
};

// A GameManager on a fake stage, loaded and started as the scene does it.
struct FakeScene {
  FakeStage stage;
  std::unique_ptr<GameManager> gm;

  GameManager& Load() {
    gm = std::make_unique<GameManager>(stage);
    gm->RegisterSteps(stage);
    gm->Awake();
    gm->Start();
    return *gm;
  }
};

// A game loaded from a save made after the opening demo, with the named
// record fields set (one of them names the view, e.g. "inRoom01A"), run for
// three seconds and with the stage's records cleared.
inline GameManager& LoadPastDemo(FakeScene& scene, std::initializer_list<const char*> flags = {"inRoom01A"}) {
  GameRecord r;
  r.inOpningDemo = true;
  for (const char* f : flags) FindRecordField(f)->Set(r, 1);
  scene.stage.save = SavedProperties(r);
  GameManager& gm = scene.Load();
  scene.stage.Advance(3);
  scene.stage.ClearRecords();
  return gm;
}

}  // namespace nr::testing
