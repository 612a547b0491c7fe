#include "platform/SceneCache.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <type_traits>

namespace nr {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'N', 'R', 'S', 'C', 'E', 'N', 'E', '1'};
constexpr uint32_t kVersion = 2;  // raise with every change to what is written
constexpr uint64_t kMaxFile = 64u << 20;

// A field added to what a scene holds must be written and read here too
// (and kVersion raised); these sizes fail the build until it is.
#if defined(__x86_64__) && defined(__GLIBCXX__)
static_assert(sizeof(Element) == 312, "Element changed: cache its new fields");
static_assert(sizeof(SceneData) == 776, "SceneData changed: cache its new fields");
static_assert(sizeof(AnimClip) == 88, "AnimClip changed: cache its new fields");
static_assert(sizeof(AnimationPlayer) == 56, "AnimationPlayer changed: cache its new fields");
static_assert(sizeof(AnimEvent) == 48, "AnimEvent changed: cache its new fields");
static_assert(sizeof(Tween) == 176, "Tween changed: cache its new fields");
static_assert(sizeof(Picture) == 112, "Picture changed: cache its new fields");
static_assert(sizeof(SynthSound) == 88, "SynthSound changed: cache its new fields");
static_assert(sizeof(MusicTrack) == 72, "MusicTrack changed: cache its new fields");
static_assert(sizeof(ControllerEntry) == 104, "ControllerEntry changed: cache its new fields");
#endif

// FNV-1a over 8-byte words (then the tail bytes): catches a damaged file
// at a fraction of the cost of a byte at a time.
uint64_t Checksum(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);
    h = (h ^ word) * 1099511628211ull;
    h ^= h >> 29;
  }
  for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
  return h;
}

// --- Writing -----------------------------------------------------------------

class Out {
 public:
  template <typename T>
  std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>> Put(T v) {
    bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  void Put(const std::string& s) {
    Put(static_cast<uint32_t>(s.size()));
    bytes_.append(s);
  }
  void Put(const Color& c) { Put(c.r), Put(c.g), Put(c.b), Put(c.a); }
  void Put(const PropValue& p) {
    for (float f : p.v) Put(f);
  }
  template <typename T>
  void Put(const std::vector<T>& v) {
    Put(static_cast<uint32_t>(v.size()));
    for (const T& x : v) Put(x);
  }
  template <typename A, typename B>
  void Put(const std::pair<A, B>& p) {
    Put(p.first);
    Put(p.second);
  }
  template <typename V>
  void Put(const std::map<std::string, V, std::less<>>& m) {
    Put(static_cast<uint32_t>(m.size()));
    for (const auto& [k, v] : m) Put(k), Put(v);
  }
  void Put(const Element& e) {
    Put(e.name), Put(e.parent), Put(e.children), Put(e.shown);
    Put(e.x), Put(e.y), Put(e.w), Put(e.h), Put(e.scale), Put(e.alpha), Put(e.color);
    Put(e.shape), Put(e.cornerRadius), Put(e.arrow), Put(e.outlineColor), Put(e.outlineWidth);
    Put(e.picture), Put(e.clipChildren);
    Put(e.textKey), Put(e.text), Put(e.fontSize), Put(e.textColor), Put(e.align);
    Put(e.handler), Put(e.handlerStep), Put(e.alsoHandlers), Put(e.blocksTaps), Put(e.animation), Put(e.music);
  }
  void Put(const Picture& p) {
    Put(p.name), Put(p.file), Put(p.shape), Put(p.color), Put(p.label), Put(p.labelColor), Put(p.labelSize);
  }
  void Put(const SynthSound& s) {
    Put(s.name), Put(s.wave), Put(s.freq), Put(s.freqEnd), Put(s.length), Put(s.attack), Put(s.release);
    Put(s.volume), Put(s.notes);
  }
  void Put(const MusicTrack& m) { Put(m.name), Put(m.wave), Put(m.notes), Put(m.noteLength), Put(m.volume); }
  void Put(const Tween& t) {
    Put(t.id), Put(t.targets), Put(t.prop), Put(t.hasFrom), Put(t.from), Put(t.to);
    Put(t.durationFrames), Put(t.delayFrames), Put(t.ease);
  }
  void Put(const AnimTrack& t) { Put(t.target), Put(t.prop), Put(t.keys); }
  void Put(const AnimEvent& e) { Put(e.time), Put(e.step); }
  void Put(const AnimClip& c) { Put(c.name), Put(c.length), Put(c.tracks), Put(c.events); }
  void Put(const AnimationPlayer& a) { Put(a.element), Put(a.defaultClip), Put(a.playOnShow), Put(a.clips); }
  void Put(const ControllerEntry& c) { Put(c.type), Put(c.elementName), Put(c.element), Put(c.place); }
  void Put(const Property& p) { Put(p.name), Put(p.kind), Put(p.value); }

  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

void PutScene(Out& o, const SceneData& d) {
  o.Put(d.name), o.Put(d.rootFile), o.Put(d.canvasW), o.Put(d.canvasH);
  o.Put(static_cast<uint32_t>(d.tree.size()));
  for (int32_t id = 0; id < d.tree.size(); ++id) o.Put(d.tree.at(id));
  o.Put(d.elementPlaces), o.Put(d.elementByName), o.Put(d.groups);
  o.Put(d.pictures), o.Put(d.pictureLabelKeys), o.Put(d.pictureByName), o.Put(d.pictureTables);
  o.Put(d.clips), o.Put(d.clipNames), o.Put(d.soundTables), o.Put(d.music), o.Put(d.musicByName);
  o.Put(d.musicElements), o.Put(d.tweens), o.Put(d.animations), o.Put(d.soundSource);
  o.Put(d.controllers), o.Put(d.initialValues), o.Put(d.hasBackKey), o.Put(d.backKey), o.Put(d.backKeyPlace);
  o.Put(d.initialValuesPlace);
}

// --- Reading -----------------------------------------------------------------

// Reads back what Out wrote; any read past the end (or a count larger than
// what is left) makes it fail, and from then on every read gives nothing.
class In {
 public:
  explicit In(std::string_view bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  bool ok() const { return ok_; }
  bool atEnd() const { return p_ == end_; }

  template <typename T>
  std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>> Get(T& v) {
    if (!Take(sizeof v)) return;
    std::memcpy(&v, p_ - sizeof v, sizeof v);
  }
  void Get(std::string& s) {
    uint32_t n = 0;
    Get(n);
    if (!Take(n)) return;
    s.assign(p_ - n, n);
  }
  void Get(Color& c) { Get(c.r), Get(c.g), Get(c.b), Get(c.a); }
  void Get(PropValue& p) {
    for (float& f : p.v) Get(f);
  }
  template <typename T>
  void Get(std::vector<T>& v) {
    uint32_t n = 0;
    Get(n);
    if (!ok_ || n > static_cast<size_t>(end_ - p_)) return Fail();  // every entry takes a byte at least
    v.resize(n);
    for (T& x : v) Get(x);
  }
  template <typename A, typename B>
  void Get(std::pair<A, B>& p) {
    Get(p.first);
    Get(p.second);
  }
  template <typename V>
  void Get(std::map<std::string, V, std::less<>>& m) {
    uint32_t n = 0;
    Get(n);
    if (!ok_ || n > static_cast<size_t>(end_ - p_)) return Fail();
    for (uint32_t i = 0; i < n && ok_; ++i) {
      std::string k;
      V v{};
      Get(k), Get(v);
      m.emplace(std::move(k), std::move(v));
    }
  }
  void Get(Element& e) {
    Get(e.name), Get(e.parent), Get(e.children), Get(e.shown);
    Get(e.x), Get(e.y), Get(e.w), Get(e.h), Get(e.scale), Get(e.alpha), Get(e.color);
    Get(e.shape), Get(e.cornerRadius), Get(e.arrow), Get(e.outlineColor), Get(e.outlineWidth);
    Get(e.picture), Get(e.clipChildren);
    Get(e.textKey), Get(e.text), Get(e.fontSize), Get(e.textColor), Get(e.align);
    Get(e.handler), Get(e.handlerStep), Get(e.alsoHandlers), Get(e.blocksTaps), Get(e.animation), Get(e.music);
  }
  void Get(Picture& p) {
    Get(p.name), Get(p.file), Get(p.shape), Get(p.color), Get(p.label), Get(p.labelColor), Get(p.labelSize);
  }
  void Get(SynthSound& s) {
    Get(s.name), Get(s.wave), Get(s.freq), Get(s.freqEnd), Get(s.length), Get(s.attack), Get(s.release);
    Get(s.volume), Get(s.notes);
  }
  void Get(MusicTrack& m) { Get(m.name), Get(m.wave), Get(m.notes), Get(m.noteLength), Get(m.volume); }
  void Get(Tween& t) {
    Get(t.id), Get(t.targets), Get(t.prop), Get(t.hasFrom), Get(t.from), Get(t.to);
    Get(t.durationFrames), Get(t.delayFrames), Get(t.ease);
  }
  void Get(AnimTrack& t) { Get(t.target), Get(t.prop), Get(t.keys); }
  void Get(AnimEvent& e) { Get(e.time), Get(e.step); }
  void Get(AnimClip& c) { Get(c.name), Get(c.length), Get(c.tracks), Get(c.events); }
  void Get(AnimationPlayer& a) { Get(a.element), Get(a.defaultClip), Get(a.playOnShow), Get(a.clips); }
  void Get(ControllerEntry& c) { Get(c.type), Get(c.elementName), Get(c.element), Get(c.place); }
  void Get(Property& p) { Get(p.name), Get(p.kind), Get(p.value); }

 private:
  bool Take(size_t n) {
    if (!ok_ || n > static_cast<size_t>(end_ - p_)) {
      Fail();
      return false;
    }
    p_ += n;
    return true;
  }
  void Fail() {
    ok_ = false;
    p_ = end_;
  }
  const char* p_;
  const char* end_;
  bool ok_ = true;
};

bool GetScene(In& in, SceneData& d) {
  in.Get(d.name), in.Get(d.rootFile), in.Get(d.canvasW), in.Get(d.canvasH);
  uint32_t elements = 0;
  in.Get(elements);
  if (!in.ok() || elements == 0) return false;
  in.Get(d.tree.at(ElementTree::kRoot));
  for (uint32_t i = 1; i < elements && in.ok(); ++i) {
    Element e;
    in.Get(e);
    d.tree.Add(std::move(e));
  }
  in.Get(d.elementPlaces), in.Get(d.elementByName), in.Get(d.groups);
  in.Get(d.pictures), in.Get(d.pictureLabelKeys), in.Get(d.pictureByName), in.Get(d.pictureTables);
  in.Get(d.clips), in.Get(d.clipNames), in.Get(d.soundTables), in.Get(d.music), in.Get(d.musicByName);
  in.Get(d.musicElements), in.Get(d.tweens), in.Get(d.animations), in.Get(d.soundSource);
  in.Get(d.controllers), in.Get(d.initialValues), in.Get(d.hasBackKey), in.Get(d.backKey), in.Get(d.backKeyPlace);
  in.Get(d.initialValuesPlace);
  return in.ok() && in.atEnd();
}

// Every index the engine follows without checking lies in its table: a
// cache that passes its checksum yet points outside is still refused.
bool Sound(const SceneData& d) {
  const int32_t n = d.tree.size();
  const auto element = [n](int32_t id) { return id >= 0 && id < n; };
  const auto elementOrNone = [&](int32_t id) { return id == -1 || element(id); };
  const auto below = [](int32_t i, size_t size) { return i == -1 || (i >= 0 && static_cast<size_t>(i) < size); };
  if (d.tree.at(ElementTree::kRoot).parent != -1 || d.elementPlaces.size() != static_cast<size_t>(n)) return false;
  for (int32_t id = 1; id < n; ++id) {
    const Element& e = d.tree.at(id);
    if (!element(e.parent) || e.parent == id || !below(e.picture, d.pictures.size()) ||
        !below(e.animation, d.animations.size()) || !below(e.music, d.music.size()) || e.handlerStep != -1 ||
        !e.alsoSteps.empty())
      return false;
  }
  for (int32_t id = 0; id < n; ++id)
    for (int32_t c : d.tree.at(id).children)
      if (c <= ElementTree::kRoot || c >= n || d.tree.at(c).parent != id) return false;
  for (const auto& [name, id] : d.elementByName)
    if (!element(id)) return false;
  for (const auto& [name, ids] : d.groups)
    for (int32_t id : ids)
      if (!elementOrNone(id)) return false;
  if (d.pictureLabelKeys.size() != d.pictures.size() || d.clipNames.size() != d.clips.size()) return false;
  for (const auto* tables : {&d.pictureTables, &d.soundTables})
    for (const auto& [name, ids] : *tables)
      for (int32_t i : ids)
        if (!below(i, tables == &d.pictureTables ? d.pictures.size() : d.clips.size())) return false;
  for (const auto& [name, i] : d.pictureByName)
    if (i < 0 || static_cast<size_t>(i) >= d.pictures.size()) return false;
  for (const auto& [name, i] : d.musicByName)
    if (i < 0 || static_cast<size_t>(i) >= d.music.size()) return false;
  for (int32_t id : d.musicElements)
    if (!element(id) || d.tree.at(id).music < 0) return false;
  for (const Tween& t : d.tweens)
    for (int32_t id : t.targets)
      if (!element(id)) return false;
  for (const AnimationPlayer& a : d.animations) {
    if (!element(a.element) || a.clips.empty() || a.defaultClip < 0 ||
        static_cast<size_t>(a.defaultClip) >= a.clips.size())
      return false;
    for (const AnimClip& c : a.clips)
      for (const AnimTrack& t : c.tracks)
        if (!element(t.target) || t.keys.empty()) return false;
  }
  for (const ControllerEntry& c : d.controllers)
    if (!elementOrNone(c.element)) return false;
  return elementOrNone(d.soundSource);
}

fs::path CachePath(const std::string& cacheDir, std::string_view sceneName) {
  return fs::path(cacheDir) / ("scene-" + std::string(sceneName) + ".bin");
}

}  // namespace

std::string SceneFilesStamp(const std::string& assetDir) {
  std::string stamp = "v" + std::to_string(kVersion) + " " + assetDir + "\n";
  std::error_code ec;
  for (fs::recursive_directory_iterator it(fs::path(assetDir) / "scenes", ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const auto size = it->file_size(ec);
    const auto time = it->last_write_time(ec).time_since_epoch().count();
    // Widened: the clock's count is a 128-bit number on some C++ libraries (emcc's).
    stamp += it->path().string() + ' ' + std::to_string(static_cast<unsigned long long>(size)) + ' ' +
             std::to_string(static_cast<long long>(time)) + '\n';
  }
  return stamp;
}

bool ReadCachedScene(const std::string& cacheDir, std::string_view sceneName, const std::string& stamp,
                     SceneData& out) {
  if (cacheDir.empty()) return false;
  std::ifstream file(CachePath(cacheDir, sceneName), std::ios::binary);
  if (!file) return false;
  std::string bytes;
  file.seekg(0, std::ios::end);
  const auto size = static_cast<uint64_t>(std::max<std::streamoff>(0, file.tellg()));
  if (size < sizeof kMagic + 8 || size > kMaxFile) return false;
  bytes.resize(size);
  file.seekg(0);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return false;
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
  uint64_t sum = 0;
  std::memcpy(&sum, bytes.data() + sizeof kMagic, sizeof sum);
  const std::string_view payload(bytes.data() + sizeof kMagic + 8, size - sizeof kMagic - 8);
  if (Checksum(payload) != sum) return false;
  In in(payload);
  std::string cachedStamp;
  in.Get(cachedStamp);
  if (!in.ok() || cachedStamp != stamp) return false;
  SceneData data;
  if (!GetScene(in, data) || data.name != sceneName || !Sound(data)) return false;
  out = std::move(data);
  return true;
}

bool WriteCachedScene(const std::string& cacheDir, std::string_view sceneName, const std::string& stamp,
                      const SceneData& data) {
  if (cacheDir.empty()) return false;
  Out o;
  o.Put(stamp);
  PutScene(o, data);
  const uint64_t sum = Checksum(o.bytes());
  std::error_code ec;
  fs::create_directories(cacheDir, ec);
  const fs::path path = CachePath(cacheDir, sceneName);
  // A name of its own per writer: two games starting at once never mix their bytes.
  fs::path temp = path;
  temp += ".tmp" + std::to_string(std::random_device{}());
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(kMagic, sizeof kMagic);
    file.write(reinterpret_cast<const char*>(&sum), sizeof sum);
    file.write(o.bytes().data(), static_cast<std::streamsize>(o.bytes().size()));
    if (!file) {
      file.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (!ec) return true;
  fs::remove(temp, ec);
  return false;
}

}  // namespace nr
