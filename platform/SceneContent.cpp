// The scene loader's content tables: pictures, sounds, music and tweens (the
// animation players: platform/SceneAnimations.cpp).
#include <algorithm>
#include <cmath>

#include "platform/ContentLimits.h"
#include "platform/FrameRate.h"
#include "platform/ReadFile.h"
#include "platform/SceneBuild.h"
#include "platform/audio/Effect.h"
#include "platform/audio/Score.h"

namespace fs = std::filesystem;

namespace nr {

namespace {
// Bound on the "count" of a sound table written as an object. ReadSounds makes that many copies of
// the default clip at once, so the number has to be checked before anything is allocated from it.
constexpr int kMaxTableSize = 4096;

// Scene names of the properties. Lookup and Names both read this table, so a row added here is
// accepted by ParseProp and listed in the messages as well. The same holds for the two tables
// below.
constexpr std::pair<const char*, Prop> kProps[] = {
    {"x", Prop::X},         {"y", Prop::Y},         {"position", Prop::Position}, {"scale", Prop::Scale},
    {"alpha", Prop::Alpha}, {"color", Prop::Color}, {"picture", Prop::Picture}};
constexpr std::pair<const char*, Ease> kEases[] = {
    {"linear", Ease::Linear},         {"quadIn", Ease::QuadIn},      {"quadOut", Ease::QuadOut},
    {"quadInOut", Ease::QuadInOut},   {"cubicIn", Ease::CubicIn},    {"cubicOut", Ease::CubicOut},
    {"cubicInOut", Ease::CubicInOut}, {"backOut", Ease::BackOut},    {"elasticOut", Ease::ElasticOut},
    {"bounceOut", Ease::BounceOut},   {"sineInOut", Ease::SineInOut}};
constexpr std::pair<const char*, SynthSound::Wave> kWaves[] = {{"sine", SynthSound::Wave::Sine},
                                                               {"square", SynthSound::Wave::Square},
                                                               {"triangle", SynthSound::Wave::Triangle},
                                                               {"saw", SynthSound::Wave::Saw},
                                                               {"noise", SynthSound::Wave::Noise}};

// Finds an exact, case-sensitive match by walking the table; an unknown name gives nullopt, and
// the caller reports it with its place.
template <typename T, size_t N>
std::optional<T> Lookup(const std::pair<const char*, T> (&table)[N], std::string_view name) {
  for (const auto& [n, v] : table)
    if (name == n) return v;
  return std::nullopt;
}
// Joins a table's names for a message: kWaves gives "sine, square, triangle, saw, noise".
template <typename T, size_t N>
std::string Names(const std::pair<const char*, T> (&table)[N]) {
  std::string out;
  for (const auto& [n, v] : table) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}

// The type is tested first because get<double> throws on a string or a list. The size is compared
// as a double, before callers narrow the value to float: 999999999 passes, 1e9 itself does not.
bool Finite(const Json& v) {
  return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) < 1e9;
}

// Rounds to the nearest frame, so a time shorter than half a frame becomes 0 frames.
long ToFrames(float seconds) { return std::lround(seconds * static_cast<float>(kFramesPerSecond)); }
}  // namespace

std::optional<Prop> ParseProp(std::string_view name) { return Lookup(kProps, name); }
std::string PropNames() { return Names(kProps); }
bool FiniteNumber(const Json& v) { return Finite(v); }

// Reads one number, [x, y] or a colour, depending on the property, into the leading slots of `v`;
// slots not used stay 0. A value of the wrong form gives nullopt without a message, since the
// caller knows the place and the wording (see BuildTweens).
std::optional<PropValue> ParsePropValue(const Json& v, Prop prop) {
  PropValue out;
  int n = PropArity(prop);
  if (n == 1) {
    if (!Finite(v)) return std::nullopt;
    out.v[0] = v.get<float>();
    return out;
  }
  // A colour may also be written as text. A string for any other property of several numbers falls
  // through, counts as size 0 below and is refused.
  if (prop == Prop::Color && v.is_string()) {
    auto c = ParseColor(v.get<std::string>());
    if (!c) return std::nullopt;
    out.v = {float(c->r), float(c->g), float(c->b), float(c->a)};
    return out;
  }
  size_t size = v.is_array() ? v.size() : 0;
  // Settled before the loop because `v` has four slots: a longer list would be written past its
  // end.
  bool sizeOk = prop == Prop::Color ? (size == 3 || size == 4) : size == 2;
  if (!sizeOk) return std::nullopt;
  for (size_t i = 0; i < size; ++i) {
    if (!Finite(v[i])) return std::nullopt;
    out.v[i] = v[i].get<float>();
  }
  // A colour without alpha is opaque: [255, 128, 0] becomes 255, 128, 0, 255. Left alone, the
  // fourth slot would be 0.
  if (prop == Prop::Color && size == 3) out.v[3] = 255;
  return out;
}

// Appends to scene.pictures, pictureByName and pictureLabelKeys in step. A picture with a faulty
// field is reported but still entered, so elements and tables that name it do not add "is not
// defined" messages; the scene fails anyway, because ReadScene counts the problems.
void SceneBuilder::ReadPictures(const Json& obj, const Where& w) {
  if (!obj.is_object()) {
    p.Add(w, "must be an object");
    return;
  }
  for (const auto& [name, j] : obj.items()) {
    Where pw = w.At(Quoted(name));
    if (!j.is_object()) {
      p.Add(pw, "must be an object");
      continue;
    }
    CheckKeys(j, {"file", "shape", "color", "label", "labelKey", "labelColor", "labelSize"}, pw, p);
    // pictureWhere lives as long as the builder, so a name used again in another included file is
    // found here. The first definition stays.
    if (auto it = pictureWhere.find(name); it != pictureWhere.end()) {
      p.Add(pw, "is defined twice (first at " + it->second.file + ")");
      continue;
    }
    pictureWhere.emplace(name, pw);
    Picture pic;
    pic.name = name;
    if (auto v = GetString(j, "file", pw, p)) {
      std::string why;
      // The path is taken from the asset root and may not leave it. It is stored relative to that
      // root, normalized and with forward slashes: "ui/../ui/a.png" becomes "ui/a.png".
      if (auto path = SafeJoin(assetRoot, assetRoot, *v, &why))
        pic.file = path->lexically_relative(assetRoot).generic_string();
      else
        p.Add(pw, "file " + Quoted(*v) + " " + why);
    }
    if (auto v = GetString(j, "shape", pw, p)) {
      if (auto s = ParseShape(*v))
        pic.shape = *s;
      else
        p.Add(pw, "shape " + Quoted(*v) + " is not one of none, rect, rounded, circle, arrow, outline");
    }
    if (auto v = GetColor(j, "color", pw, p)) pic.color = *v;
    auto label = GetString(j, "label", pw, p);
    auto labelKey = GetString(j, "labelKey", pw, p);
    if (label && labelKey) p.Add(pw, "give either label or labelKey, not both");
    if (label) pic.label = *label;
    // Counts bytes, not characters. InLoaderRanges holds a cached scene's labels to the same
    // limit.
    if (label && label->size() > kMaxTextBytes)
      p.Add(pw,
            "label is " + std::to_string(label->size()) + " bytes long, more than " + std::to_string(kMaxTextBytes));
    if (auto v = GetColor(j, "labelColor", pw, p)) pic.labelColor = *v;
    if (auto v = GetNumber(j, "labelSize", pw, p)) pic.labelSize = *v;
    // The size before push_back is the index the picture is about to get; taken afterwards, each
    // name would point one entry too far.
    scene.pictureByName.emplace(name, static_cast<int32_t>(scene.pictures.size()));
    scene.pictures.push_back(std::move(pic));
    // Pushed even without a key, since the list runs parallel to pictures; an empty string marks a
    // literal label. CachedSceneIsSound refuses a scene where the two sizes differ.
    scene.pictureLabelKeys.push_back(labelKey.value_or(""));
  }
}

// Keeps the lists as JSON for now: a table may name pictures from a file that is included later,
// so the names are looked up in ResolvePictureTables.
void SceneBuilder::ReadPictureTables(const Json& obj, const Where& w) {
  if (!obj.is_object()) {
    p.Add(w, "must be an object");
    return;
  }
  for (const auto& [name, list] : obj.items()) {
    Where tw = w.At(name);
    if (pictureTables.count(name)) {
      p.Add(tw, "is defined twice (first at " + pictureTables.find(name)->second.where.file + ")");
      continue;
    }
    pictureTables.emplace(name, RawJson{list, tw});
  }
}

// Turns names into picture indices. It must run after ReadFile has gone through the root file and
// its includes, when pictureByName is complete.
void SceneBuilder::ResolvePictureTables() {
  for (const auto& [name, raw] : pictureTables) {
    if (!raw.j.is_array()) {
      p.Add(raw.where, "must be a list of picture names");
      continue;
    }
    std::vector<int32_t> ids;
    for (size_t i = 0; i < raw.j.size(); ++i) {
      const Json& e = raw.j[i];
      // An entry that is not a string takes the same end() as an unknown name, so one branch
      // handles both and the message tells them apart.
      auto it = e.is_string() ? scene.pictureByName.find(e.get<std::string>()) : scene.pictureByName.end();
      if (it == scene.pictureByName.end()) {
        p.Add(raw.where.At(std::string("[").append(std::to_string(i)).append("]")),
              e.is_string() ? "picture " + Quoted(e.get<std::string>()) + " is not defined" : "must be a picture name");
        // The slot is kept so that later entries stay at their own index: with a = 0 and b = 1,
        // the list ["a", "zz", "b"] gives 0, -1, 1.
        ids.push_back(-1);
      } else {
        ids.push_back(it->second);
      }
    }
    scene.pictureTables[name] = std::move(ids);
  }
}

namespace {
// A list of at most `most` numbers into `out` (cleared first); false when the
// value is not one.
bool ReadNotes(const Json& notes, size_t most, std::vector<float>& out) {
  // A clip starts as a copy of its table's default and may already hold notes; its own list
  // replaces them instead of being added to them.
  out.clear();
  if (!notes.is_array() || notes.size() > most) return false;
  for (const auto& n : notes) {
    // On failure `out` keeps the numbers read so far; the callers report a problem, which makes
    // the whole scene fail.
    if (!Finite(n)) return false;
    out.push_back(n.get<float>());
  }
  return true;
}

// The text of a sound file under assets/sound/<folder>: a recipe or a
// score, named by a plain name (letters, digits, _) so a scene file can
// never reach outside that folder.
std::optional<std::string> ReadSoundFile(const fs::path& assetRoot, const char* folder, const std::string& name,
                                         const char* extension, const Where& w, Problems& p) {
  constexpr uint64_t kMaxSoundFile = 64 << 10;
  // Neither a dot nor a slash passes, so "../x" is refused before a path is built. Upper case is
  // refused too.
  const bool plain = !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
  if (!plain) {
    p.Add(w, Quoted(name) + " is not a sound name (a-z, 0-9, _)");
    return std::nullopt;
  }
  const fs::path file = assetRoot / "sound" / folder / (name + extension);
  // The limit is handed to the read itself. A file over it gets its own message; whatever else
  // goes wrong is reported as a missing sound file.
  WholeFile in = ReadWholeFile(file.string(), kMaxSoundFile);
  if (in.problem == FileProblem::kTooLarge) {
    p.Add(w, (fs::path("sound") / folder / (name + extension)).string() + " is larger than 64 KB");
    return std::nullopt;
  }
  if (in.problem != FileProblem::kNone) {
    p.Add(w, "no sound file " + (fs::path("sound") / folder / (name + extension)).string());
    return std::nullopt;
  }
  // The move is needed: `in.bytes` is a member of a local, which a plain return would copy.
  return std::move(in.bytes);
}

// Reads a clip's keys over `base` (the table's default, or the built-in one).
void ReadSynth(const Json& j, SynthSound& s, const fs::path& assetRoot, const Where& w, Problems& p) {
  // A key that is absent leaves what `s` already held, which is how a clip inherits from its
  // table's default. Faults are reported one by one and reading goes on, so a single load shows as
  // many of them as it can.
  if (!j.is_object()) {
    p.Add(w, "must be an object");
    return;
  }
  CheckKeys(j, {"name", "sound", "wave", "freq", "freqEnd", "length", "attack", "release", "volume", "notes"}, w, p);
  if (auto v = GetString(j, "name", w, p)) s.name = *v;
  if (auto v = GetString(j, "sound", w, p)) {
    // The sound's name replaces an inherited one unless the clip has a "name" key: {"sound":
    // "click"} is called "click" whatever the default was called.
    if (!j.contains("name")) s.name = *v;
    if (auto text = ReadSoundFile(assetRoot, "effects", *v, ".sfx", w, p)) {
      std::string error;
      // Parsed here just to report errors at load; the result is dropped and the text itself is
      // kept as the recipe. When parsing fails, the inherited recipe stays.
      if (!audio::ParseEffect(*text, &error))
        p.Add(w, "sound/effects/" + *v + ".sfx: " + error);
      else
        s.recipe = std::move(*text);
    }
  }
  if (auto v = GetString(j, "wave", w, p)) {
    if (auto wave = Lookup(kWaves, *v))
      s.wave = *wave;
    else
      p.Add(w, "wave " + Quoted(*v) + " is not one of " + Names(kWaves));
  }
  // A new freq without a freqEnd moves both ends. Over a default going from 440 to 880, {"freq":
  // 300} gives 300 to 300, while adding "freqEnd": 600 gives 300 to 600. Otherwise the clip would
  // still glide to the default's end.
  bool hasEnd = j.contains("freqEnd");
  if (auto v = GetNumber(j, "freq", w, p)) {
    s.freq = *v;
    if (!hasEnd) s.freqEnd = *v;
  }
  if (auto v = GetNumber(j, "freqEnd", w, p)) s.freqEnd = *v;
  if (auto v = GetNumber(j, "length", w, p)) s.length = *v;
  if (auto v = GetNumber(j, "attack", w, p)) s.attack = *v;
  if (auto v = GetNumber(j, "release", w, p)) s.release = *v;
  if (auto v = GetNumber(j, "volume", w, p)) s.volume = *v;
  if (j.contains("notes") && !ReadNotes(j["notes"], 256, s.notes))
    p.Add(w, "notes must be a list of up to 256 numbers");
  // The checks look at the merged clip, so a bad value in the default is reported again for each
  // override that inherits it. InLoaderRanges repeats the limits on length, freq and the number of
  // notes for cached scenes; if one side is loosened alone, the loader would write caches that are
  // then refused.
  if (s.length < 0 || s.length > 30) p.Add(w, "length must be between 0 and 30 seconds");
  if (s.volume < 0 || s.volume > 1) p.Add(w, "volume must be between 0 and 1");
  if (s.freq < 0 || s.freqEnd < 0) p.Add(w, "freq must not be negative");
}
}  // namespace

// Clips of all tables go into one list, scene.clips, and a table holds indices into it: if the
// first table has 2 clips and the next has 3, they hold 0, 1 and 2, 3, 4. A table is written
// either as a list of clips, or as a count with a default and overrides by index.
void SceneBuilder::ReadSounds(const Json& obj, const Where& w) {
  if (!obj.is_object()) {
    p.Add(w, "must be an object");
    return;
  }
  for (const auto& [table, entry] : obj.items()) {
    Where tw = w.At(table);
    if (auto it = soundTableWhere.find(table); it != soundTableWhere.end()) {
      p.Add(tw, "is defined twice (first at " + it->second.file + ")");
      continue;
    }
    soundTableWhere.emplace(table, tw);
    std::vector<SynthSound> clips;
    if (entry.is_array()) {
      for (size_t i = 0; i < entry.size(); ++i) {
        SynthSound s;
        ReadSynth(entry[i], s, assetRoot, tw.At("[" + std::to_string(i) + "]"), p);
        clips.push_back(std::move(s));
      }
    } else if (entry.is_object()) {
      CheckKeys(entry, {"count", "default", "clips"}, tw, p);
      // A missing count ends up in the same message as a bad one. The table is then skipped, as
      // its size is not known.
      auto count = entry.contains("count") ? AsInt32(entry["count"]) : std::nullopt;
      if (!count || *count < 0 || *count > kMaxTableSize) {
        p.Add(tw, "count must be an integer from 0 to " + std::to_string(kMaxTableSize));
        continue;
      }
      SynthSound base;
      if (entry.contains("default")) ReadSynth(entry["default"], base, assetRoot, tw.At("default"), p);
      // Every index below count gets a clip, whether or not "clips" overrides it.
      clips.assign(*count, base);
      if (entry.contains("clips")) {
        const Json& overrides = entry["clips"];
        if (!overrides.is_object())
          p.Add(tw, "clips must be an object of index: clip");
        else
          for (const auto& [key, clip] : overrides.items()) {
            // stoi throws on text that does not start with a number and on one too large for an
            // int; the index then stays -1 and is reported below. For "3x" it returns 3 but has
            // used 1 character of 2, so that is turned into -1 as well.
            int index = -1;
            try {
              size_t used = 0;
              index = std::stoi(key, &used);
              if (used != key.size()) index = -1;
            } catch (...) {
            }
            if (index < 0 || index >= *count) {
              p.Add(tw.At("clips"), Quoted(key) + " is not an index below count " + std::to_string(*count));
              continue;
            }
            // Starts from the default again, so keys the override leaves out keep the default's
            // values.
            SynthSound s = base;
            ReadSynth(clip, s, assetRoot, tw.At("clips: " + key), p);
            clips[index] = std::move(s);
          }
      }
    } else {
      p.Add(tw, "must be a list of clips or {\"count\", \"default\", \"clips\"}");
      continue;
    }
    std::vector<int32_t> ids;
    for (size_t i = 0; i < clips.size(); ++i) {
      std::string shown = table + "[" + std::to_string(i) + "]";
      // A clip without a name is called after its slot, such as "SE_UI[5]". If the default has a
      // name, its copies share that name; clipNames still holds the slot for each of them.
      if (clips[i].name.empty()) clips[i].name = shown;
      // Taken before the push below, so it is this clip's own index; clipNames grows by one
      // alongside.
      ids.push_back(static_cast<int32_t>(scene.clips.size()));
      scene.clips.push_back(std::move(clips[i]));
      scene.clipNames.push_back(shown);
    }
    scene.soundTables[table] = std::move(ids);
  }
}

// Works as ReadPictures does: the first definition of a name stays, and a track with a faulty
// field is still entered so that elements naming it resolve.
void SceneBuilder::ReadMusic(const Json& obj, const Where& w) {
  if (!obj.is_object()) {
    p.Add(w, "must be an object");
    return;
  }
  for (const auto& [name, j] : obj.items()) {
    Where mw = w.At(Quoted(name));
    if (auto it = musicWhere.find(name); it != musicWhere.end()) {
      p.Add(mw, "is defined twice (first at " + it->second.file + ")");
      continue;
    }
    musicWhere.emplace(name, mw);
    if (!j.is_object()) {
      p.Add(mw, "must be an object");
      continue;
    }
    CheckKeys(j, {"score", "wave", "notes", "noteLength", "volume"}, mw, p);
    MusicTrack t;
    t.name = name;
    if (auto v = GetString(j, "score", mw, p)) {
      if (auto text = ReadSoundFile(assetRoot, "music", *v, ".score", mw, p)) {
        std::string error;
        // As with effects, the score is parsed to find its errors at load, and its text is what
        // the track keeps.
        if (!audio::ParseScore(*text, &error))
          p.Add(mw, "sound/music/" + *v + ".score: " + error);
        else
          t.score = std::move(*text);
      }
    }
    if (auto v = GetString(j, "wave", mw, p)) {
      if (auto wave = Lookup(kWaves, *v))
        t.wave = *wave;
      else
        p.Add(mw, "wave " + Quoted(*v) + " is not one of " + Names(kWaves));
    }
    if (j.contains("notes") && !ReadNotes(j["notes"], 1024, t.notes))
      p.Add(mw, "notes must be a list of up to 1024 numbers");
    if (auto v = GetNumber(j, "noteLength", mw, p)) t.noteLength = *v;
    if (auto v = GetNumber(j, "volume", mw, p)) t.volume = *v;
    // Applied after the defaults, whether or not the keys were given. InLoaderRanges checks the
    // same bounds on a cached scene.
    if (t.noteLength <= 0) p.Add(mw, "noteLength must be above 0");
    if (t.volume < 0 || t.volume > 1) p.Add(mw, "volume must be between 0 and 1");
    scene.musicByName.emplace(name, static_cast<int32_t>(scene.music.size()));
    scene.music.push_back(std::move(t));
  }
}

// Builds the tweens ReadFile collected. It needs the names BuildTree has indexed, because targets
// are looked up with ElementId. Each tween is read to its end even after a fault, and `ok` decides
// whether it is stored.
void SceneBuilder::BuildTweens() {
  for (const auto& [j, w0] : tweens) {
    // A copy, since the tween's id is added to its place: the messages then show both the list
    // position and the id.
    Where w = w0;
    if (!j.is_object()) {
      p.Add(w, "must be an object");
      continue;
    }
    auto id = GetString(j, "id", w, p);
    if (id)
      w.place += " " + Quoted(*id);
    else
      p.Add(w, "id is missing");
    CheckKeys(j, {"id", "target", "property", "from", "to", "duration", "delay", "ease", "alsoTargets"}, w, p);
    Tween t;
    bool ok = id.has_value();
    t.id = id.value_or("");
    auto target = GetString(j, "target", w, p);
    if (!target) {
      p.Add(w, "target is missing");
      ok = false;
    } else if (int32_t e = ElementId(*target); e < 0) {
      p.Add(w, "target " + Quoted(*target) + " is not an element of this scene");
      ok = false;
    } else {
      // The target comes first and alsoTargets follow in their own order.
      t.targets.push_back(e);
    }
    if (auto also = GetStrings(j, "alsoTargets", w, p))
      for (const auto& name : *also) {
        int32_t e = ElementId(name);
        if (e < 0) {
          p.Add(w, "alsoTargets: " + Quoted(name) + " is not an element of this scene");
          ok = false;
        } else {
          t.targets.push_back(e);
        }
      }
    auto prop = GetString(j, "property", w, p);
    std::optional<Prop> parsed = prop ? ParseProp(*prop) : std::nullopt;
    if (!prop)
      p.Add(w, "property is missing");
    else if (!parsed)
      p.Add(w, "property " + Quoted(*prop) + " is not one of " + Names(kProps));
    else if (*parsed == Prop::Picture)
      p.Add(w, "property picture is for animation clips only (a tween cannot blend pictures)");
    // Pictures are refused for tweens here and once more in CachedSceneIsSound. Without a usable
    // property, from and to cannot be checked, as their form depends on it.
    if (!parsed || *parsed == Prop::Picture) {
      ok = false;
    } else {
      t.prop = *parsed;
      const char* shape = PropArity(t.prop) == 1     ? "a number"
                          : t.prop == Prop::Position ? "[x, y]"
                                                     : "[r, g, b] or [r, g, b, a]";
      // "from" may be left out: hasFrom then stays false and the tween starts at the value its
      // target has at restart.
      if (j.contains("from")) {
        auto v = ParsePropValue(j["from"], t.prop);
        if (v)
          t.from = *v, t.hasFrom = true;
        else
          p.Add(w, std::string("from must be ") + shape), ok = false;
      }
      if (!j.contains("to"))
        p.Add(w, "to is missing"), ok = false;
      else if (auto v = ParsePropValue(j["to"], t.prop))
        t.to = *v;
      else
        p.Add(w, std::string("to must be ") + shape), ok = false;
    }
    // A duration must be given, but 0 is allowed; a delay may be left out and is then 0.
    auto duration = GetNumber(j, "duration", w, p);
    if (!duration)
      p.Add(w, "duration is missing"), ok = false;
    else if (*duration < 0)
      p.Add(w, "duration must not be negative"), ok = false;
    else
      t.durationFrames = ToFrames(*duration);
    if (auto delay = GetNumber(j, "delay", w, p)) {
      if (*delay < 0)
        p.Add(w, "delay must not be negative"), ok = false;
      else
        t.delayFrames = ToFrames(*delay);
    }
    if (auto ease = GetString(j, "ease", w, p)) {
      if (auto e = Lookup(kEases, *ease))
        t.ease = *e;
      else
        p.Add(w, "ease " + Quoted(*ease) + " is not one of " + Names(kEases)), ok = false;
    }
    // A tween dropped here has already been reported, so ReadScene returns false; the test keeps
    // entries without valid targets or values out of the table.
    if (ok) scene.tweens.push_back(std::move(t));
  }
}

}  // namespace nr
