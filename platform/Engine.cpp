#include "platform/Engine.h"

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/HitTest.h"
#include "platform/Localisation.h"
#include "platform/KeptElements.h"
#include "platform/EngineImpl.h"
#include "platform/Motion.h"
#include "platform/CanvasHeight.h"
#include "platform/RunningScene.h"
#include "platform/SaveFile.h"
#include "platform/SceneCache.h"
#include "platform/SceneData.h"
#include "platform/SceneLoader.h"
#include "platform/SceneReadAhead.h"
#include "platform/SceneValidation.h"

namespace nr {

Engine::Engine(EngineConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {
  if (impl_->config.saveFileName.empty()) impl_->config.saveFileName = NR_SAVE_FILE_NAME;
  if (impl_->config.readScenesAhead) {
    impl_->readAhead = std::make_unique<SceneReadAhead>(impl_->config.assetDir, impl_->config.sceneCacheDir);
    impl_->sceneNames = SceneReadAhead::SceneNames(impl_->config.assetDir);
  }
  if (!impl_->KnowsLanguage(impl_->config.language)) {
    Log("language " + impl_->config.language + " is not known; using English");
    impl_->config.language = "English";
  }
  impl_->texts.Load(impl_->config.assetDir, impl_->config.language, [this](std::string_view l) { Log(l); });
  impl_->FindLanguagesWithTexts();
  const EngineConfig& c = impl_->config;
  if (!c.saveDir.empty()) {
    if (c.saveStorage) {
      impl_->storage = c.saveStorage(c.saveDir);
      impl_->save.emplace(*impl_->storage, c.saveFileName, [this](std::string_view l) { Log(l); });
    } else {
      Log("no save storage was given: the game is not saved");
    }
  }
}

Engine::~Engine() {
  // Controllers end before the engine they hold a reference to.
  if (impl_->scene) {
    // Popping from the back ends the controllers in reverse order of creation, which clear() would
    // not promise.
    auto& c = impl_->scene->controllers;
    while (!c.empty()) c.pop_back();
  }
}

// ---------------------------------------------------------------------------
// Scenes

namespace {
// Runs when a scene is placed and again when the language changes. An element without a text key
// keeps the text it has; one with a key has its text overwritten each time. pictureLabelKeys runs
// parallel to pictures, so both need the same length.
void ResolveTexts(SceneData& s, Localisation& texts, const Localisation::LogFn& log) {
  for (int32_t id = 1; id < s.tree.size(); ++id) {
    Element& e = s.tree.at(id);
    if (!e.textKey.empty()) e.text = texts.Resolve(e.textKey, log);
  }
  for (size_t i = 0; i < s.pictures.size(); ++i)
    if (!s.pictureLabelKeys[i].empty()) s.pictures[i].label = texts.Resolve(s.pictureLabelKeys[i], log);
}
}  // namespace

// A scene load, in the order it happens: read the files, create the
// controllers and their steps, check everything the scene and its
// controllers address; only then end the old scene (carrying over what it
// keeps), put the new one in place, and wake its controllers.
bool Engine::LoadScene(std::string_view name, std::string* error) {
  Impl& m = *impl_;
  auto fresh = std::make_unique<RunningScene>();
  Problems problems;
  if (std::string stamp = SceneFilesStamp(m.config.assetDir); stamp != m.readScenesStamp) {
    m.readScenes.clear();
    m.readScenesStamp = std::move(stamp);
  }
  const auto readFiles = [&] {
    if (!ReadScene(m.config.assetDir, name, fresh->data, problems)) return;
    if (!WriteCachedScene(m.config.sceneCacheDir, name, m.readScenesStamp, fresh->data))
      m.readScenes.emplace(std::string(name), fresh->data);
  };
  bool fromCache = false;
  std::optional<SceneReadAhead::Read> ahead;
  if (m.readAhead) ahead = m.readAhead->Take(name, m.readScenesStamp);
  if (ahead) {
    fresh->data = std::move(ahead->data);
    fromCache = ahead->fromCache;
  } else if (auto read = m.readScenes.find(name); read != m.readScenes.end()) {
    fresh->data = read->second;
  } else if (ReadCachedScene(m.config.sceneCacheDir, name, m.readScenesStamp, fresh->data)) {
    fromCache = true;
  } else {
    readFiles();
  }
  m.ads->AddLayer(fresh->data);
  CreateControllers(*fresh, problems);
  CheckScene(*fresh, problems);
  if (!problems.empty() && fromCache) {
    // The files are the truth: a cache they would not have produced is
    // dropped, never refused start after start.
    Log("scene cache of " + std::string(name) + " is refused (" + problems.Joined() +
        "); reading the scene files instead");
    fresh->controllers.clear();
    DiscardCachedScene(m.config.sceneCacheDir, name);
    fresh = std::make_unique<RunningScene>();
    problems = Problems{};
    readFiles();
    m.ads->AddLayer(fresh->data);
    CreateControllers(*fresh, problems);
    CheckScene(*fresh, problems);
  }
  if (!problems.empty()) {
    if (error) *error = problems.Joined();
    // The refused scene's controllers end here; the running scene stays.
    fresh->controllers.clear();
    return false;
  }
  if (m.scene) {
    CarryKept(
        *m.scene, *fresh, [this](RunningScene& into, Controller& c) { RegisterInto(into, c); },
        [this](std::string_view l) { Log(l); });
    EndScene();
  }
  PlaceScene(std::move(fresh));
  StartScene();
  m.readAheadDue = m.readAhead != nullptr;
  if (error) error->clear();
  return true;
}

void Engine::CreateControllers(RunningScene& fresh, Problems& problems) {
  Impl& m = *impl_;
  for (const auto& entry : fresh.data.controllers) {
    std::unique_ptr<Controller> c = m.config.controllers ? m.config.controllers(entry.type, *this) : nullptr;
    if (!c) problems.AddPlain(entry.place + ": controller type " + Quoted(entry.type) + " is not known");
    fresh.controllers.push_back(std::move(c));
    fresh.carried.push_back(0);
  }
  for (auto& c : fresh.controllers)
    if (c) RegisterInto(fresh, *c);
  // The ad provider's own buttons (the close of a full-screen ad).
  m.registering = &fresh;
  m.ads->RegisterSteps(*this);
  // The save notice's button: the player takes the save over from another game.
  AddStep(SaveNoticeView::kTakeOverStep, [this] {
    if (impl_->save) impl_->save->TakeOver();
  });
  m.registering = nullptr;
  for (const auto& dup : fresh.duplicateSteps)
    problems.AddPlain(fresh.data.name + ": step " + Quoted(dup) + " is registered twice");
  fresh.duplicateSteps.clear();
}

// AddStep takes no scene argument; it reads these two fields instead. They are set just around
// RegisterSteps, and a step added at another time is logged and ignored.
void Engine::RegisterInto(RunningScene& scene, Controller& controller) {
  impl_->registering = &scene;
  impl_->registeringOwner = &controller;
  controller.RegisterSteps(*this);
  impl_->registering = nullptr;
  impl_->registeringOwner = nullptr;
}

void Engine::CheckScene(RunningScene& fresh, Problems& problems) {
  Impl& m = *impl_;
  SceneData& data = fresh.data;
  SceneRequirements needs;
  for (auto& c : fresh.controllers)
    if (c) c->Require(needs);
  CheckRequirements(data, needs, problems);
  // Every step a tap or an animation key calls must be a step of a controller.
  auto resolve = [&](const std::string& step, const std::string& where) {
    auto it = fresh.stepByName.find(step);
    if (it != fresh.stepByName.end()) return it->second;
    problems.AddPlain(where + Quoted(step) + " is not a step of any controller");
    return -1;
  };
  for (int32_t id = 1; id < data.tree.size(); ++id) {
    Element& e = data.tree.at(id);
    if (e.handler.empty()) continue;
    auto it = fresh.stepByName.find(e.handler);
    if (it == fresh.stepByName.end())
      problems.AddPlain(data.elementPlaces[id] + ": tap " + Quoted(e.handler) + " is not a step of any controller");
    else
      e.handlerStep = it->second;
    e.alsoSteps.clear();
    for (const auto& also : e.alsoHandlers) {
      auto a = fresh.stepByName.find(also);
      if (a == fresh.stepByName.end())
        problems.AddPlain(data.elementPlaces[id] + ": alsoTap " + Quoted(also) + " is not a step of any controller");
      else
        e.alsoSteps.push_back(a->second);
    }
  }
  for (const auto& handler : data.backKey) resolve(handler, data.backKeyPlace + ": ");
  for (auto& player : data.animations)
    for (auto& clip : player.clips)
      for (auto& event : clip.events)
        event.stepIndex =
            resolve(event.step, data.elementPlaces[player.element] + ": animation: " + Quoted(clip.name) + ": event ");
  if (m.config.knowsField)
    for (const auto& [type, values] : data.initialValues)
      for (const auto& v : values)
        if (!m.config.knowsField(type, v.name))
          problems.AddPlain(data.initialValuesPlace + ": " + type + ": " + Quoted(v.name) + " is not a field of " +
                            type);
}

// Needs a running scene. Tracks that play are stopped here even if the next scene uses them too;
// the new scene begins with nothing marked as playing and its first full frame starts what it
// wants.
void Engine::EndScene() {
  Impl& m = *impl_;
  for (size_t t = 0; t < m.scene->musicPlaying.size(); ++t)
    if (m.scene->musicPlaying[t] && m.config.audio) m.config.audio->SetMusicPlaying(static_cast<int32_t>(t), false);
  auto& old = m.scene->controllers;
  while (!old.empty()) old.pop_back();  // the carried ones have moved out already
  m.ads->SceneEnding();
  // Released last, so the controllers above end while the scene's data still exists.
  m.scene.reset();
}

void Engine::PlaceScene(std::unique_ptr<RunningScene> fresh) {
  Impl& m = *impl_;
  m.switchPending = false;
  m.taps.clear();
  ++m.generation;
  SceneData& data = fresh->data;
  fresh->musicPlaying.assign(data.music.size(), 0);
  fresh->musicWanted.assign(data.music.size(), 0);
  fresh->roomPanel = [&] {
    if (m.config.roomPanelElement.empty()) return -1;
    auto it = data.elementByName.find(m.config.roomPanelElement);
    return it == data.elementByName.end() ? -1 : it->second;
  }();
  ResolveTexts(data, m.texts, [this](std::string_view l) { Log(l); });
  for (int32_t id = 1; id < data.tree.size(); ++id) {
    Element& e = data.tree.at(id);
    const auto& hidden = m.config.hiddenButtons;
    if (!e.handler.empty() && std::find(hidden.begin(), hidden.end(), e.handler) != hidden.end()) e.shown = false;
  }
  IndexScene(*fresh);
  if (m.config.audio) m.config.audio->Load(data.clips, data.music);
  if (m.press) m.press->element = -1;  // the pressed element belonged to the old scene
  MarkCanvasEdges(data.tree, data.canvasW, data.canvasH);
  m.scene = std::move(fresh);
  FitScene();
  m.visibleChange = true;
  m.ads->SceneStarted(m.scene->data);
}

// What frames and presses look up in a placed scene: the tweens and
// animations already playing (a kept element may bring some along) and the
// elements of each handler.
void Engine::IndexScene(RunningScene& s) {
  // The lists hold indices of what is playing, so a frame need not walk every tween and animation.
  // For an animation, a negative playing value means that no clip runs.
  s.activeTweens.clear();
  s.activeAnimations.clear();
  for (size_t i = 0; i < s.data.tweens.size(); ++i)
    if (s.data.tweens[i].playing) s.activeTweens.push_back(static_cast<int32_t>(i));
  for (size_t i = 0; i < s.data.animations.size(); ++i)
    if (s.data.animations[i].playing >= 0) s.activeAnimations.push_back(static_cast<int32_t>(i));
  s.elementsByHandler.clear();
  for (int32_t id = 1; id < s.data.tree.size(); ++id) {
    const Element& e = s.data.tree.at(id);
    if (!e.handler.empty()) s.elementsByHandler[e.handler].push_back(id);
    for (const std::string& also : e.alsoHandlers) {
      std::vector<int32_t>& ids = s.elementsByHandler[also];
      // Ids are visited in ascending order, so a repeat can only be the last entry. If element 7
      // names the same step as its handler and as a further handler, the list ends in 7 already
      // and it is not added twice.
      if (ids.empty() || ids.back() != id) ids.push_back(id);
    }
  }
}

// The new scene's own controllers wake and start; the carried ones hear
// that the scene changed.
void Engine::StartScene() {
  RunningScene* s = impl_->scene.get();
  impl_->saveNotice.Place(s->data, impl_->texts, [this](std::string_view l) { Log(l); });
  // What plays when shown and is shown from the start plays from the start.
  // Idle life plays from the start too, in a room not yet on screen: it
  // waits there for free and runs as soon as its room shows (the logic never
  // turns on a fish's or a flame's own flag when the player walks in).
  for (size_t i = 0; i < s->data.animations.size(); ++i) {
    AnimationPlayer& a = s->data.animations[i];
    if (!a.playOnShow) continue;
    const bool idle =
        a.defaultClip >= 0 && a.defaultClip < static_cast<int32_t>(a.clips.size()) && a.clips[a.defaultClip].loop;
    if (!idle && !s->data.tree.EffectivelyShown(a.element)) continue;
    PlayClip(a, a.defaultClip, s->data.tree);
    MarkActive(s->activeAnimations, static_cast<int32_t>(i));
  }
  for (size_t i = 0; i < s->controllers.size(); ++i)
    if (!s->carried[i]) s->controllers[i]->Awake();
  for (size_t i = 0; i < s->controllers.size(); ++i)
    if (!s->carried[i]) s->controllers[i]->Start();
  for (size_t i = 0; i < s->controllers.size(); ++i)
    if (s->carried[i]) s->controllers[i]->SceneLoaded();
}

bool Engine::AfterCall() {
  Impl& m = *impl_;
  if (!m.switchPending) return false;
  if (m.config.sceneFilesIn) {
    if (!m.config.sceneFilesIn(m.switchTo)) return false;
    // Texts and languages may have come with them: read again.
    m.FindLanguagesWithTexts();
    m.texts.Load(m.config.assetDir, m.config.language, [this](std::string_view l) { Log(l); });
  }
  long before = m.generation;
  // A scene's Start may itself switch again; a bound stops a ping-pong.
  for (int hops = 0; m.switchPending && hops < 8; ++hops) {
    m.switchPending = false;
    std::string name = m.switchTo, error;
    if (!LoadScene(name, &error)) {
      m.switchError = "scene " + name + " cannot be loaded:\n" + error;
      Log(m.switchError);
    }
  }
  return m.generation != before;
}

const std::string& Engine::SceneName() const { return impl_->scene ? impl_->scene->data.name : impl_->noName; }
bool Engine::HasScene() const { return impl_->scene != nullptr; }
void Engine::WaitReadAhead() {
  if (impl_->readAhead) impl_->readAhead->WaitIdle();
}

std::string Engine::TakeSwitchError() { return std::exchange(impl_->switchError, {}); }

// Only notes the request, so the calling step can finish in its own scene. When one step asks
// twice, the later name wins.
void Engine::SwitchScene(std::string_view sceneName) {
  impl_->switchPending = true;
  impl_->switchTo = std::string(sceneName);
}

// ---------------------------------------------------------------------------
// Frames

void Engine::QueueTap(float x, float y) { impl_->taps.push_back({x, y}); }

int32_t Engine::HitTest(float x, float y) const {
  return impl_->scene ? HitTestTree(impl_->scene->data.tree, x, y) : -1;
}

int32_t Engine::TapNow(float x, float y) {
  Impl& m = *impl_;
  if (!m.scene) return -1;
  int32_t hit = HitTest(x, y);
  if (hit < 0) return -1;
  int32_t step = m.scene->data.tree.at(hit).handlerStep;
  // An element can be hit with no step of its own, for instance one that just blocks taps; it is
  // still returned as the hit.
  if (step >= 0) {
    long gen = m.generation;
    m.scene->steps[step]();
    // The generation is compared as well, because the step may itself have called RunStep or
    // TapNow, whose own AfterCall already made the switch and left nothing pending.
    if (AfterCall() || m.generation != gen) return hit;
    // The further handlers of the same tap, while the scene lasts.
    std::vector<int32_t> also = m.scene->data.tree.at(hit).alsoSteps;
    for (int32_t a : also) {
      m.scene->steps[a]();
      if (AfterCall()) break;
    }
  }
  return hit;
}

void Engine::Frame() {
  Impl& m = *impl_;
  if (!m.scene) return;
  // The scenes a switch may load next are read on the worker from the
  // second frame of a scene on, once its first has been drawn, and again
  // after each load (the one it took may be loaded again: a restart).
  if (std::exchange(m.readAheadDue, false)) m.readAhead->Want(m.sceneNames);
  // A switch asked for by a scene's Start is carried out before its first frame.
  if (AfterCall()) return;
  long gen = m.generation;
  // A press on what has been hidden since ends without a tap.
  if (m.press && m.press->element >= 0 && !m.scene->data.tree.EffectivelyShown(m.press->element)) ReleasePressed();
  // 1. Taps.
  auto taps = std::move(m.taps);
  m.taps.clear();
  for (auto [x, y] : taps) {
    TapNow(x, y);
    if (m.generation != gen) return;
  }
  // 2. Clock and due steps.
  RunningScene* s = m.scene.get();
  ++s->frame;
  int32_t step;
  while (s->scheduler.PopDue(s->frame, &step)) {
    s->steps[step]();
    if (AfterCall()) return;
  }
  // 2b. Advertising events, on the main loop and never inside a step; the
  // save's news (a late write's end, a notice to show).
  m.ads->Frame();
  if (m.ads->TakeVisibleChange()) m.visibleChange = true;
  if (m.save && m.saveNotice.Frame(s->data, *m.save, m.texts, [this](std::string_view l) { Log(l); }))
    m.visibleChange = true;
  // 3. Tweens, then animations (only those playing), then the steps their keys reached.
  std::vector<int32_t>& fired = s->firedSteps;
  fired.clear();
  AdvanceMotion(*s, fired);
  for (size_t i = 0; i < fired.size(); ++i) {
    s->steps[fired[i]]();
    if (AfterCall()) return;
  }
  // 4. Per-frame updates.
  for (auto& c : s->controllers) {
    c->Update();
    if (AfterCall()) return;
  }
  // 5. Music follows the effective visibility of its elements.
  std::vector<char>& playing = s->musicPlaying;
  std::vector<char>& want = s->musicWanted;
  std::fill(want.begin(), want.end(), 0);
  for (int32_t e : s->data.musicElements)
    if (s->data.tree.EffectivelyShown(e)) want[s->data.tree.at(e).music] = 1;
  for (size_t t = 0; t < want.size(); ++t)
    if (want[t] != playing[t]) {
      playing[t] = want[t];
      if (m.config.audio) m.config.audio->SetMusicPlaying(static_cast<int32_t>(t), want[t] != 0);
    }
}

namespace {
// A looping clip on an element that is not on screen (hidden, or shown in a
// room view parked off the canvas) waits where it is: it costs nothing and
// does not keep a still game awake.
bool WaitingLoop(const RunningScene& s, int32_t animation, float canvasW, float canvasH) {
  const AnimationPlayer& player = s.data.animations[animation];
  if (player.playing < 0 || !player.clips[player.playing].loop) return false;
  const ElementTree& tree = s.data.tree;
  if (!tree.EffectivelyShown(player.element)) return true;
  const WorldRect r = tree.WorldRectOf(player.element);
  return std::abs(r.cx) - r.halfW >= canvasW / 2 || std::abs(r.cy) - r.halfH >= canvasH / 2;
}
}  // namespace

void Engine::AdvanceMotion(RunningScene& s, std::vector<int32_t>& fired) {
  bool& change = impl_->visibleChange;
  if (!s.activeTweens.empty()) change = true;
  std::erase_if(s.activeTweens, [&s](int32_t t) { return !AdvanceTween(s.data.tweens[t], s.data.tree); });
  const float w = canvasW(), h = canvasH();
  std::erase_if(s.activeAnimations, [&](int32_t a) {
    if (WaitingLoop(s, a, w, h)) return false;
    AnimationPlayer& player = s.data.animations[a];
    const bool loop = player.playing >= 0 && player.clips[player.playing].loop;
    bool wrote = false;
    const bool more = AdvanceAnimation(player, s.data.tree, &fired, &wrote);
    // An idle loop stepped in tenths of a second holds still most frames:
    // only a frame that moved it is a change to draw.
    if (wrote || !loop) change = true;
    return !more;
  });
}

bool Engine::TakeVisibleChange() { return std::exchange(impl_->visibleChange, false); }

bool Engine::Animating() const {
  const RunningScene* s = impl_->scene.get();
  if (!s) return false;
  if (!s->activeTweens.empty()) return true;
  const float w = canvasW(), h = canvasH();
  return std::any_of(s->activeAnimations.begin(), s->activeAnimations.end(),
                     [&](int32_t a) { return !WaitingLoop(*s, a, w, h); });
}

long Engine::FramesUntilDue() const {
  const Impl& m = *impl_;
  const RunningScene* s = m.scene.get();
  if (!s) return -1;
  if (!s->activeTweens.empty()) return 0;
  long soonest = -1;
  auto sooner = [&soonest](long frames) {
    if (frames >= 0 && (soonest < 0 || frames < soonest)) soonest = frames;
  };
  // A looping clip that holds still until its next key lets the game sleep
  // until then; any other clip plays every frame.
  const float w = canvasW(), h = canvasH();
  for (int32_t a : s->activeAnimations) {
    if (WaitingLoop(*s, a, w, h)) continue;
    const AnimationPlayer& player = s->data.animations[a];
    if (!player.clips[player.playing].loop) return 0;
    sooner(FramesUntilClipChanges(player, s->data.tree, kLookAheadFrames));
  }
  if (const long due = s->scheduler.NextDue(); due >= 0) sooner(std::max(0L, due - s->frame));
  sooner(m.ads->FramesUntilDue());
  if (m.save && m.save->HasNotice()) return 0;
  sooner(m.saveNotice.FramesUntilDue());
  return soonest;
}

// Returns true even when no element could be tapped, as long as the scene has a back-key list; the
// key then counts as used.
bool Engine::PressBack() {
  Impl& m = *impl_;
  if (!m.scene || !m.scene->data.hasBackKey) return false;
  for (const std::string& handler : m.scene->data.backKey)
    for (int32_t id : ElementsWithHandler(handler)) {
      const ElementTree& t = m.scene->data.tree;
      if (!t.EffectivelyShown(id)) continue;
      WorldRect r = t.WorldRectOf(id);
      // The origin is the canvas centre, so on a 1080 by 1920 canvas the element's centre must lie
      // within -540 to 540 across and -960 to 960 up and down.
      bool onCanvas = std::abs(r.cx) <= canvasW() / 2 && std::abs(r.cy) <= canvasH() / 2;
      if (!onCanvas || HitTest(r.cx, r.cy) != id) continue;  // off the canvas, or covered
      // The tap may replace the scene whose lists both loops are walking, so the function returns
      // at once.
      TapNow(r.cx, r.cy);
      return true;
    }
  return true;
}

long Engine::FrameCount() const { return impl_->scene ? impl_->scene->frame : 0; }
// Counts frames, not wall-clock time: after 90 frames it gives 1.5 seconds. Without a scene it is
// 0.
double Engine::Now() const { return static_cast<double>(FrameCount()) / kFramesPerSecond; }

bool Engine::RunStep(std::string_view name) {
  Impl& m = *impl_;
  if (!m.scene) return false;
  auto it = m.scene->stepByName.find(name);
  if (it == m.scene->stepByName.end()) return false;
  m.scene->steps[it->second]();
  // The result is ignored, since nothing of the old scene is used afterwards; true means that the
  // step ran, not that a switch succeeded.
  AfterCall();
  return true;
}

std::vector<std::string> Engine::StepNames() const {
  std::vector<std::string> out;
  if (!impl_->scene) return out;
  for (const auto& [name, index] : impl_->scene->stepByName) out.push_back(name);
  return out;
}

void Engine::AddStep(std::string_view name, std::function<void()> run) {
  RunningScene* s = impl_->registering;
  if (!s) {
    Log("step " + std::string(name) + " registered outside a scene load; ignored");
    return;
  }
  AddSceneStep(*s, name, std::move(run), impl_->registeringOwner);
}

void Engine::ScheduleStep(std::string_view step, double delaySeconds) {
  RunningScene* s = impl_->scene.get();
  if (!s) return;
  // The name is resolved now and the scheduler stores the index. The scheduler belongs to the
  // scene, so waiting steps vanish with it.
  auto it = s->stepByName.find(step);
  if (it == s->stepByName.end()) {
    Log("ScheduleStep: no step " + std::string(step) + "; ignored");
    return;
  }
  s->scheduler.Schedule(it->second, Scheduler::DueFrame(s->frame, delaySeconds));
}

size_t Engine::PendingSteps() const { return impl_->scene ? impl_->scene->scheduler.pending() : 0; }

// ---------------------------------------------------------------------------
// What back-ends and the runner read

const ElementTree& Engine::tree() const { return impl_->scene ? impl_->scene->data.tree : impl_->emptyTree; }
const std::vector<Picture>& Engine::pictures() const {
  return impl_->scene ? impl_->scene->data.pictures : impl_->noPictures;
}
float Engine::canvasW() const { return impl_->scene ? impl_->scene->data.canvasW : 1080; }
float Engine::canvasH() const {
  if (!impl_->scene) return 1920;
  const SceneData& d = impl_->scene->data;
  return impl_->canvasHeight > 0 ? ClampCanvasHeight(d.canvasW, d.canvasH, impl_->canvasHeight) : d.canvasH;
}

// The result refers into the running scene's index and is invalid once that scene ends. The static
// empty list gives the other cases something lasting to refer to.
const std::vector<int32_t>& Engine::ElementsWithHandler(std::string_view handler) const {
  static const std::vector<int32_t> kNone;
  if (!impl_->scene) return kNone;
  const auto& index = impl_->scene->elementsByHandler;
  auto it = index.find(handler);
  return it == index.end() ? kNone : it->second;
}

int32_t Engine::ElementAt(std::string_view group, int index) const {
  if (!impl_->scene) return -1;
  const auto& groups = impl_->scene->data.groups;
  auto it = groups.find(group);
  if (it == groups.end() || index < 0 || index >= static_cast<int>(it->second.size())) return -1;
  return it->second[index];
}

int32_t Engine::ElementNamed(std::string_view name) const {
  if (!impl_->scene) return -1;
  const auto& byName = impl_->scene->data.elementByName;
  auto it = byName.find(name);
  return it == byName.end() ? -1 : it->second;
}

Controller* Engine::FindControllerByType(std::string_view type) const {
  if (!impl_->scene) return nullptr;
  const auto& entries = impl_->scene->data.controllers;
  // Relies on entries and controllers sharing their indices; with several of one type, the first
  // is returned.
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].type == type) return impl_->scene->controllers[i].get();
  return nullptr;
}

std::vector<std::string> Engine::TakePlayedClips() { return std::exchange(impl_->played, {}); }

bool Engine::IsMusicPlaying(std::string_view track) const {
  if (!impl_->scene) return false;
  const auto& byName = impl_->scene->data.musicByName;
  auto it = byName.find(track);
  // Shows the state after the last completed music pass in Frame, so it is false for every track
  // until the scene's first full frame.
  return it != byName.end() && impl_->scene->musicPlaying[it->second];
}

AdProvider& Engine::AdService() { return *impl_->ads; }
MobileAds& Engine::Ads() { return *impl_->ads; }

// ---------------------------------------------------------------------------
// Languages

void Engine::SetLanguage(std::string_view language) {
  Impl& m = *impl_;
  if (!m.KnowsLanguage(language)) {
    Log("SetLanguage: " + std::string(language) + " is not a known language; ignored");
    return;
  }
  m.config.language = std::string(language);
  auto log = [this](std::string_view l) { Log(l); };
  m.texts.Load(m.config.assetDir, language, log);
  // Keyed texts and picture labels are replaced in place; the scene is not reloaded and its
  // controllers are not told.
  if (m.scene) ResolveTexts(m.scene->data, m.texts, log);
  m.visibleChange = true;
}

const std::string& Engine::Language() const { return impl_->config.language; }

}  // namespace nr
