// The stage operations of the engine: what the game logic does to the
// running scene (show, tween, play, sound, texts, mixer, outside pages),
// the look-ups of its tables and controllers, and the save file.
#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/EngineImpl.h"
#include "platform/Motion.h"

namespace nr {

namespace {
constexpr std::string_view kSecurePrefix = "https://";

// A page shipped with the game: a file name of small letters, digits, '-'
// and '_' ending in .html, and maybe a #part of letters, digits, '-' and '_';
// nothing that could climb out of its folder or name another scheme.
bool IsShippedPage(std::string_view address) {
  // Without a '#' the find gives npos, and substr(0, npos) takes the whole address as the file.
  // "help.html#part-2" splits into "help.html" and "part-2".
  const size_t hash = address.find('#');
  const std::string_view file = address.substr(0, hash);
  const std::string_view part = hash == std::string_view::npos ? "" : address.substr(hash + 1);
  constexpr std::string_view kEnd = ".html";
  // The size test must come first: it refuses a bare ".html" and keeps the subtraction from
  // wrapping round on a shorter name.
  if (file.size() <= kEnd.size() || file.substr(file.size() - kEnd.size()) != kEnd) return false;
  // Neither '.' nor '/' is in the accepted set, so "a.b.html" and "../a.html" both fail on the
  // name before the ending. An empty string passes, which is why the part needs its own test for
  // emptiness below.
  auto plain = [](std::string_view s, bool upper) {
    return std::all_of(s.begin(), s.end(), [upper](char c) {
      return (c >= 'a' && c <= 'z') || (upper && c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
             c == '_';
    });
  };
  // Capitals are accepted only in the part: "help.html#Rules" passes, "Help.html" does not. A '#'
  // with nothing after it is refused too.
  return plain(file.substr(0, file.size() - kEnd.size()), false) &&
         (hash == std::string_view::npos || (!part.empty() && plain(part, true)));
}
}  // namespace

// ---------------------------------------------------------------------------
// Stage operations

namespace {
// A handle is usable when bound and inside the current scene's table.
template <typename H>
bool Valid(H h, size_t size) {
  // With a table of 3 entries the ids 0 to 2 pass; an empty table accepts none.
  return h.id >= 0 && static_cast<size_t>(h.id) < size;
}
// The element a handle names in the running scene (id 0 is the tree's root,
// which no handle names), or nullptr.
Element* BoundElement(RunningScene* s, ElementRef element) {
  // A null scene also gives nullptr, so callers need no separate scene check. The pointer leads
  // into the scene's own tree: use it at once and do not keep it across a scene load.
  return s && element.id > 0 && element.id < s->data.tree.size() ? &s->data.tree.at(element.id) : nullptr;
}
}  // namespace

// Looks only at the element's own flag, not at whether its ancestors are shown. Going from hidden
// to shown also starts the element's animation when that is set to play on show; showing an
// element that is already shown does not start it again.
void Engine::SetElementShown(ElementRef element, bool shown) {
  Element* e = BoundElement(impl_->scene.get(), element);
  if (!e) {
    Log("SetElementShown: unbound element");
    return;
  }
  if (e->shown != shown) impl_->visibleChange = true;
  // Must be worked out before the flag is overwritten on the next line, or it would be false every
  // time.
  const bool turnsOn = shown && !e->shown;
  e->shown = shown;
  if (turnsOn && e->animation >= 0) {
    RunningScene* s = impl_->scene.get();
    AnimationPlayer& a = s->data.animations[e->animation];
    if (a.playOnShow) {
      PlayClip(a, a.defaultClip, s->data.tree);
      MarkActive(s->activeAnimations, e->animation);
    }
  }
}

// The handle is checked against the running scene's table, so one that is out of range is logged
// and changes nothing.
void Engine::RestartTween(TweenRef tween) {
  RunningScene* s = impl_->scene.get();
  if (!s || !Valid(tween, s->data.tweens.size())) {
    Log("RestartTween: unbound tween");
    return;
  }
  // The nr:: is needed: inside this method the plain name finds the method itself, not the free
  // function that takes the tween and the tree.
  nr::RestartTween(s->data.tweens[tween.id], s->data.tree);
  MarkActive(s->activeTweens, tween.id);
  impl_->visibleChange = true;
}

// Scans the tweens in table order, so the first one wins if two share an id. With no scene or no
// match it logs and returns a default handle.
TweenRef Engine::FindTweenById(std::string_view id) {
  RunningScene* s = impl_->scene.get();
  if (s)
    for (size_t i = 0; i < s->data.tweens.size(); ++i)
      if (s->data.tweens[i].id == id) return TweenRef{static_cast<int32_t>(i)};
  Log("FindTweenById: no tween " + std::string(id));
  return {};
}

AnimationRef Engine::FindAnimation(ElementRef element) {
  const Element* e = BoundElement(impl_->scene.get(), element);
  if (!e) {
    Log("FindAnimation: unbound element");
    return {};
  }
  // An element without an animation still gets a handle, with a negative id. PlayAnimation and
  // PlayAnimationClip refuse that id through Valid, so passing it on does no more than log again.
  if (e->animation < 0) Log("FindAnimation: " + e->name + " has no animation");
  return AnimationRef{e->animation};
}

void Engine::PlayAnimation(AnimationRef animation) {
  RunningScene* s = impl_->scene.get();
  if (!s || !Valid(animation, s->data.animations.size())) {
    Log("PlayAnimation: unbound animation");
    return;
  }
  AnimationPlayer& a = s->data.animations[animation.id];
  // Plays the clip the animation names as its default; PlayAnimationClip is the way to choose
  // another. The animation then goes on the scene's active list, as when SetElementShown starts
  // one.
  PlayClip(a, a.defaultClip, s->data.tree);
  MarkActive(s->activeAnimations, animation.id);
  impl_->visibleChange = true;
}

void Engine::PlayAnimationClip(AnimationRef animation, std::string_view clip) {
  RunningScene* s = impl_->scene.get();
  if (!s || !Valid(animation, s->data.animations.size())) {
    Log("PlayAnimationClip: unbound animation");
    return;
  }
  AnimationPlayer& a = s->data.animations[animation.id];
  // The name has to match exactly, and the first clip of that name is taken. An unknown name
  // leaves whatever the animation was doing untouched and is only logged.
  for (size_t i = 0; i < a.clips.size(); ++i)
    if (a.clips[i].name == clip) {
      PlayClip(a, static_cast<int32_t>(i), s->data.tree);
      MarkActive(s->activeAnimations, animation.id);
      impl_->visibleChange = true;
      return;
    }
  Log("PlayAnimationClip: " + s->data.tree.at(a.element).name + " has no clip " + std::string(clip));
}

void Engine::PlaySound(ClipRef clip) {
  RunningScene* s = impl_->scene.get();
  if (!s || !Valid(clip, s->data.clips.size())) {
    Log("PlaySound: unbound clip");
    return;
  }
  // Recording does not depend on audio, so a run without a sound back-end can still tell what was
  // played. The id was checked against the clips, so clipNames must stay in step with that table.
  if (impl_->config.recordPlayedClips) impl_->played.push_back(s->data.clipNames[clip.id]);
  if (impl_->config.audio) impl_->config.audio->PlayClip(clip.id);
}

void Engine::SetCounterText(ElementRef text, int32_t value) {
  Element* e = BoundElement(impl_->scene.get(), text);
  if (!e) {
    Log("SetCounterText: unbound text");
    return;
  }
  // Cleared before the early return below. If the old key stayed, a later SetElementText with that
  // key would see no change and leave the digits standing.
  e->textKey.clear();  // a counter's digits are not translated
  std::string digits = std::to_string(value);
  if (e->text == digits) return;  // the refresh writes the counters every frame
  e->text = std::move(digits);
  impl_->visibleChange = true;
}

void Engine::SetElementText(ElementRef text, std::string_view key) {
  Element* e = BoundElement(impl_->scene.get(), text);
  if (!e) {
    Log("SetElementText: unbound text");
    return;
  }
  // Only the key is compared, not the text, so repeating the same key costs no look-up and no
  // redraw.
  if (e->textKey == key) return;
  e->textKey = std::string(key);
  // The look-up gets the engine's Log as a callback, so whatever it reports goes the same way as
  // the other messages.
  e->text = impl_->texts.Resolve(e->textKey, [this](std::string_view l) { Log(l); });
  impl_->visibleChange = true;
}

void Engine::SetElementPicture(ElementRef element, PictureRef picture) {
  RunningScene* s = impl_->scene.get();
  Element* e = BoundElement(s, element);
  // The element test must stay first: BoundElement gives nullptr for a null scene, and only then
  // is it certain that s can be followed.
  if (!e || !Valid(picture, s->data.pictures.size())) {
    Log("SetElementPicture: unbound element or picture");
    return;
  }
  if (e->picture != picture.id) impl_->visibleChange = true;
  e->picture = picture.id;
}

void Engine::SetRoomPanelPosition(float x, float y) {
  RunningScene* s = impl_->scene.get();
  // A negative roomPanel means the scene has no such element; the message names the one the
  // configuration asked for.
  if (!s || s->roomPanel < 0) {
    Log("SetRoomPanelPosition: the scene has no room panel element '" + impl_->config.roomPanelElement + "'");
    return;
  }
  Element& e = s->data.tree.at(s->roomPanel);
  if (e.x != x || e.y != y) impl_->visibleChange = true;
  e.x = x;
  e.y = y;
  // Goes over every tween of the scene, running or not, even when the position did not change.
  // Only the panel's Position is named, not its other properties.
  for (auto& t : s->data.tweens) ReleaseTweenTarget(t, s->roomPanel, Prop::Position);
}

void Engine::OpenExternalPage(std::string_view address) {
  const auto& allowed = impl_->config.allowedPages;
  // The address must equal a listed one in full, so a listed page with an extra #part or query
  // does not count. An empty address is refused even if the list holds an empty entry.
  const bool listed = !address.empty() && std::find(allowed.begin(), allowed.end(), address) != allowed.end();
  std::string opened(address);
  if (listed && IsShippedPage(address) && !impl_->config.shippedPages.empty()) {
    // The page opens in the game's language: ?lang= before the #part.
    const size_t hash = opened.find('#');
    // For "help.html#rules" in English this gives the shippedPages text followed by
    // "help.html?lang=English#rules". No separator is put in between, so shippedPages must already
    // end with the one it needs. After the '#' the query would be read as part of the fragment.
    opened = impl_->config.shippedPages + opened.substr(0, hash) + "?lang=" + impl_->config.language +
             (hash == std::string::npos ? "" : opened.substr(hash));
  } else if (!listed || address.substr(0, kSecurePrefix.size()) != kSecurePrefix) {
    Log("OpenExternalPage: refused " + std::string(address) +
        " (not an https address of the build's pages, nor a page shipped with the game)");
    return;
  }
  // Having no services counts as a failure to open, and is logged the same way.
  if (!impl_->config.services || !impl_->config.services->OpenUrl(opened))
    Log("OpenExternalPage: could not open " + opened);
}

void Engine::KeepAcrossScenes(ElementRef element) {
  RunningScene* s = impl_->scene.get();
  if (!BoundElement(s, element)) {
    Log("KeepAcrossScenes: unbound element");
    return;
  }
  // An element is listed once however often it is asked for. Following s is fine here because
  // BoundElement found an element in it.
  if (std::find(s->kept.begin(), s->kept.end(), element.id) == s->kept.end()) s->kept.push_back(element.id);
}

void Engine::SetMixerParameter(std::string_view name, float decibels) {
  // Infinity and NaN are turned away before anything is stored or sent, so the earlier value stays
  // in force.
  if (!std::isfinite(decibels)) {
    Log("SetMixerParameter " + std::string(name) + ": not a number of decibels; ignored");
    return;
  }
  // The map compares with std::less<>, so it is searched by string_view and a string is built only
  // when a name is first seen. The value is stored even without audio, which lets MixerParameter
  // answer in a silent run.
  auto it = impl_->mixer.find(name);
  if (it == impl_->mixer.end()) it = impl_->mixer.emplace(std::string(name), decibels).first;
  it->second = decibels;
  if (impl_->config.audio) impl_->config.audio->SetMixerParameter(name, decibels);
}

std::optional<float> Engine::MixerParameter(std::string_view name) const {
  auto it = impl_->mixer.find(name);
  // A parameter nobody has set gives nothing, which callers can tell apart from one set to 0
  // decibels.
  if (it == impl_->mixer.end()) return std::nullopt;
  return it->second;
}

std::string Engine::SystemLocale() {
  // The sources are tried in order: the configured locale, the first of the system's preferred
  // ones, the locale of the engine's language, and last "en".
  if (!impl_->config.systemLocale.empty()) return impl_->config.systemLocale;
  auto locales = impl_->config.services ? impl_->config.services->PreferredLocales() : std::vector<std::string>{};
  if (!locales.empty()) return locales.front();
  // Without a system to ask (the headless runner), the language the engine
  // was started in stands for the system's.
  std::string locale = LocaleOf(impl_->config.languages, impl_->config.language);
  return locale.empty() ? "en" : locale;
}

bool Engine::HasLanguage(std::string_view name) {
  // Searches the languages that have at least one text file, so a language the configuration knows
  // but has no texts for is answered with false.
  const auto& have = impl_->languagesWithTexts;
  return std::find(have.begin(), have.end(), name) != have.end();
}

void Engine::SetCurrentLanguage(std::string_view name) {
  // Choosing the language already in use does nothing, so SetLanguage runs only on a real change.
  if (name != impl_->config.language) SetLanguage(name);
}

std::string Engine::CurrentLanguage() { return impl_->config.language; }

ElementRef Engine::FindElementByName(std::string_view name) {
  RunningScene* s = impl_->scene.get();
  // Having no scene and having no such name end the same way: a logged line and a default handle.
  if (s) {
    auto it = s->data.elementByName.find(name);
    if (it != s->data.elementByName.end()) return ElementRef{it->second};
  }
  Log("FindElementByName: no element " + std::string(name));
  return {};
}

// A string_view need not end in a zero byte, so the length is passed to the format along with the
// pointer.
void Engine::Log(std::string_view line) {
  if (impl_->config.services)
    impl_->config.services->Log(line);
  else
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

namespace {
// A named table of the scene as handles, or an empty table (logged) when the
// scene has none of that name.
using NamedTables = std::map<std::string, std::vector<int32_t>, std::less<>>;

// Shared by the three table look-ups below, which differ only in handle type and message. The text
// in what must end with a space, because the name is appended directly. A null tables pointer
// stands for no running scene.
template <typename Ref>
RefTable<Ref> FindTable(Engine& engine, const NamedTables* tables, std::string_view name, const char* what) {
  const std::vector<int32_t>* ids = nullptr;
  if (tables)
    if (auto it = tables->find(name); it != tables->end()) ids = &it->second;
  if (!ids) {
    engine.Log(std::string(what) + std::string(name));
    return {};
  }
  // The ids are copied into handles, so the result does not point into the scene. They are not
  // checked here; the operations that use a handle do that.
  std::vector<Ref> refs;
  for (int32_t id : *ids) refs.push_back(Ref{id});
  return RefTable<Ref>(std::move(refs));
}
}  // namespace

ElementGroup Engine::FindGroup(std::string_view name) {
  RunningScene* s = impl_->scene.get();
  return FindTable<ElementRef>(*this, s ? &s->data.groups : nullptr, name, "FindGroup: no group ");
}

ClipTable Engine::FindSoundTable(std::string_view name) {
  RunningScene* s = impl_->scene.get();
  return FindTable<ClipRef>(*this, s ? &s->data.soundTables : nullptr, name, "FindSoundTable: no sound table ");
}

PictureTable Engine::FindPictureTable(std::string_view name) {
  RunningScene* s = impl_->scene.get();
  return FindTable<PictureRef>(*this, s ? &s->data.pictureTables : nullptr, name,
                               "FindPictureTable: no picture table ");
}

SoundSourceRef Engine::FindSoundSource(std::string_view elementName) {
  RunningScene* s = impl_->scene.get();
  if (!s || s->data.soundSource < 0) {
    Log("FindSoundSource: the scene has no sound source");
    return {};
  }
  // The name is only a cross-check: a mismatch is logged, but the scene's one sound source is
  // returned all the same.
  if (s->data.tree.at(s->data.soundSource).name != elementName)
    Log("FindSoundSource: the sound source is on " + s->data.tree.at(s->data.soundSource).name + ", not on " +
        std::string(elementName));
  return SoundSourceRef{0};
}

Controller* Engine::FindController(ElementRef element, std::string_view type) {
  RunningScene* s = impl_->scene.get();
  if (!s) return nullptr;
  // The two lists run in parallel: entry i of the scene data describes controller i of the running
  // scene, so they must keep the same order. The returned pointer is borrowed from the scene.
  const auto& entries = s->data.controllers;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].element == element.id && entries[i].type == type) return s->controllers[i].get();
  Log("FindController: no " + std::string(type) + " on that element");
  return nullptr;
}

std::vector<Property> Engine::InitialValues(std::string_view controllerType) {
  RunningScene* s = impl_->scene.get();
  if (!s) return {};
  auto it = s->data.initialValues.find(controllerType);
  // Returns a copy. An unknown type gives an empty list without a log line, just as having no
  // scene does.
  return it == s->data.initialValues.end() ? std::vector<Property>{} : it->second;
}

// ---------------------------------------------------------------------------
// Save file

namespace {
// One message for all four save operations, each of which logs it and does nothing else when there
// is no save file object.
constexpr const char* kNoSaveFolder = "save: no save folder is set; nothing is read or written";
}  // namespace

std::optional<std::vector<Property>> Engine::ReadSave() {
  if (!impl_->save) {
    Log(kNoSaveFolder);
    return std::nullopt;
  }
  return impl_->save->Read();
}

void Engine::WriteSave(const std::vector<Property>& properties) {
  if (impl_->save)
    impl_->save->Write(properties);
  else
    Log(kNoSaveFolder);
}

void Engine::DeleteSave() {
  if (impl_->save)
    impl_->save->Delete();
  else
    Log(kNoSaveFolder);
}

void Engine::KeepSaveCopyAside(std::string_view why) {
  if (impl_->save)
    impl_->save->KeepCopyAside(why);
  else
    Log(kNoSaveFolder);
}

}  // namespace nr
