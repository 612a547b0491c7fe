#include "platform/SceneCache.h"

#include <algorithm>
#include <cmath>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <elf.h>
#include <link.h>
#endif
#include <sys/stat.h>

#include <concepts>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <type_traits>

#include "platform/ContentLimits.h"
#include "platform/ReadFile.h"
#include "platform/SceneCacheChecks.h"

namespace nr {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'N', 'R', 'S', 'C', 'E', 'N', 'E', '1'};
constexpr uint32_t kVersion = 6;  // raise with every change to what is written
constexpr uint64_t kMaxFile = 64u << 20;

// A field added to what a scene holds must be written and read here too
// (and kVersion raised); these sizes fail the build until it is.
#if defined(__x86_64__) && defined(__GLIBCXX__)
// (Element's edgeShift, grow…, reaches… and pressed are set by the engine as a scene runs: not cached.)
static_assert(sizeof(Element) == 328, "Element changed: cache its new fields");
static_assert(sizeof(SceneData) == 776, "SceneData changed: cache its new fields");
static_assert(sizeof(AnimClip) == 88, "AnimClip changed: cache its new fields");
static_assert(sizeof(AnimationPlayer) == 56, "AnimationPlayer changed: cache its new fields");
static_assert(sizeof(AnimEvent) == 48, "AnimEvent changed: cache its new fields");
static_assert(sizeof(Tween) == 176, "Tween changed: cache its new fields");
static_assert(sizeof(Picture) == 112, "Picture changed: cache its new fields");
static_assert(sizeof(SynthSound) == 120, "SynthSound changed: cache its new fields");
static_assert(sizeof(MusicTrack) == 104, "MusicTrack changed: cache its new fields");
static_assert(sizeof(ControllerEntry) == 104, "ControllerEntry changed: cache its new fields");
#endif

// FNV-1a over 8-byte words (then the tail bytes): catches a damaged file
// at a fraction of the cost of a byte at a time.
uint64_t Checksum(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word = 0;
    // Copied rather than cast, because the text may start at an address that is not aligned for a
    // 64-bit read. The word takes the machine's byte order, as do the numbers Out writes.
    std::memcpy(&word, bytes.data() + i, 8);
    h = (h ^ word) * 1099511628211ull;
    // Multiplication carries changes only towards higher bits; the shift brings high bits back
    // down so that they affect the next round's low bits.
    h ^= h >> 29;
  }
  // At most 7 bytes remain here: 19 bytes make two words and three tail bytes. The cast keeps a
  // byte above 127 from being sign-extended over the whole hash.
  for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
  return h;
}

// What is cached of each kind of record, field by field, in the order
// written: Out writes and In reads through the same list, so the two cannot
// drift apart.
template <typename T, typename Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

template <typename S, Is<Color> C>
void Fields(S& s, C& c) {
  s.All(c.r, c.g, c.b, c.a);
}
template <typename S, Is<Element> E>
void Fields(S& s, E& e) {
  s.All(e.name, e.parent, e.children, e.shown);
  s.All(e.x, e.y, e.w, e.h, e.scale, e.alpha, e.color, e.anchor);
  s.All(e.shape, e.cornerRadius, e.arrow, e.outlineColor, e.outlineWidth);
  s.All(e.picture, e.clipChildren);
  s.All(e.textKey, e.text, e.fontSize, e.textColor, e.align);
  s.All(e.handler, e.handlerStep, e.alsoHandlers, e.blocksTaps, e.passTaps, e.animation, e.music);
}
template <typename S, Is<Picture> P>
void Fields(S& s, P& p) {
  s.All(p.name, p.file, p.shape, p.color, p.label, p.labelColor, p.labelSize);
}
template <typename S, Is<SynthSound> Y>
void Fields(S& s, Y& y) {
  s.All(y.name, y.wave, y.freq, y.freqEnd, y.length, y.attack, y.release);
  s.All(y.volume, y.notes, y.recipe);
}
template <typename S, Is<MusicTrack> M>
void Fields(S& s, M& m) {
  s.All(m.name, m.wave, m.notes, m.noteLength, m.volume, m.score);
}
template <typename S, Is<Tween> T>
void Fields(S& s, T& t) {
  s.All(t.id, t.targets, t.prop, t.hasFrom, t.from, t.to);
  s.All(t.durationFrames, t.delayFrames, t.ease);
}
template <typename S, Is<AnimTrack> T>
void Fields(S& s, T& t) {
  s.All(t.target, t.prop, t.keys);
}
template <typename S, Is<AnimEvent> E>
void Fields(S& s, E& e) {
  s.All(e.time, e.step);
}
template <typename S, Is<AnimClip> C>
void Fields(S& s, C& c) {
  s.All(c.name, c.length, c.loop, c.tracks, c.events);
}
template <typename S, Is<AnimationPlayer> A>
void Fields(S& s, A& a) {
  s.All(a.element, a.defaultClip, a.playOnShow, a.clips);
}
template <typename S, Is<ControllerEntry> C>
void Fields(S& s, C& c) {
  s.All(c.type, c.elementName, c.element, c.place);
}
template <typename S, Is<Property> P>
void Fields(S& s, P& p) {
  s.All(p.name, p.kind, p.value);
}

// A scene's fields before its elements, and after them (the elements are
// written one by one and read into the tree).
template <typename S, Is<SceneData> D>
void HeadFields(S& s, D& d) {
  s.All(d.name, d.rootFile, d.canvasW, d.canvasH);
}
template <typename S, Is<SceneData> D>
void TailFields(S& s, D& d) {
  s.All(d.elementPlaces, d.elementByName, d.groups);
  s.All(d.pictures, d.pictureLabelKeys, d.pictureByName, d.pictureTables);
  s.All(d.clips, d.clipNames, d.soundTables, d.music, d.musicByName);
  s.All(d.musicElements, d.tweens, d.animations, d.soundSource);
  s.All(d.controllers, d.initialValues, d.hasBackKey, d.backKey, d.backKeyPlace);
  s.All(d.initialValuesPlace);
}

// --- Writing -----------------------------------------------------------------

class Out {
 public:
  // Numbers and enums go out as their raw bytes in the machine's own layout, with no conversion.
  template <typename T>
  std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>> Put(T v) {
    bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  // The length comes first, so zero bytes inside the text survive. "abc" takes 7 bytes: 4 for the
  // length and 3 for the characters.
  void Put(const std::string& s) {
    Put(static_cast<uint32_t>(s.size()));
    bytes_.append(s);
  }
  // Every component is written, whichever property the value belongs to, so the reader needs no
  // knowledge of the property.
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

  template <typename T>
  requires requires(Out& o, const T& t) { Fields(o, t); }
  void Put(const T& record) { Fields(*this, record); }
  template <typename... T>
  void All(const T&... v) {
    (Put(v), ...);
  }

  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// Elements are written in id order without their ids: the position in the file is the id, which
// GetScene relies on.
void PutScene(Out& o, const SceneData& d) {
  HeadFields(o, d);
  o.Put(static_cast<uint32_t>(d.tree.size()));
  for (int32_t id = 0; id < d.tree.size(); ++id) o.Put(d.tree.at(id));
  TailFields(o, d);
}

// --- Reading -----------------------------------------------------------------

// The fewest bytes a record of each kind takes in the file: a count read
// is bounded by what that many entries would take, so a tampered count can
// never ask for more memory than a few times the file's size.
template <typename T>
size_t MinBytes();
struct MinSize {
  size_t bytes = 0;
  template <typename... T>
  void All(const T&...) {
    ((bytes += MinBytes<T>()), ...);
  }
};
template <typename T>
struct IsPair : std::false_type {};
template <typename A, typename B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <typename T>
size_t MinBytesOf() {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
    return sizeof(T);
  else if constexpr (std::is_same_v<T, PropValue>)
    return sizeof(PropValue::v);
  else if constexpr (IsPair<T>::value)
    return MinBytes<typename T::first_type>() + MinBytes<typename T::second_type>();
  else if constexpr (requires(MinSize & m, const T& t) { Fields(m, t); }) {
    MinSize m;
    const T record{};
    Fields(m, record);
    return m.bytes;
  } else
    return sizeof(uint32_t);  // a string, list or map: its count
}
template <typename T>
size_t MinBytes() {
  static const size_t bytes = MinBytesOf<T>();
  return bytes;
}

// The last value of each enum the file may hold.
template <typename E>
constexpr E kLast = E{};
template <>
constexpr Shape kLast<Shape> = Shape::Outline;
template <>
constexpr ArrowDir kLast<ArrowDir> = ArrowDir::Down;
template <>
constexpr TextAlign kLast<TextAlign> = TextAlign::Right;
template <>
constexpr Anchor kLast<Anchor> = Anchor::Bottom;
template <>
constexpr Prop kLast<Prop> = Prop::Picture;
template <>
constexpr Ease kLast<Ease> = Ease::SineInOut;
template <>
constexpr SynthSound::Wave kLast<SynthSound::Wave> = SynthSound::Wave::Noise;
template <>
constexpr Property::Kind kLast<Property::Kind> = Property::Kind::Bool;

// Reads back what Out wrote, checking every value as the scene loader
// would have: a bool is 0 or 1, an enum one of its values, a number finite
// and within the loader's range. Any read past the end, any value out of
// range, or a count larger than what is left could hold, makes it fail, and
// from then on every read gives nothing.
class In {
 public:
  explicit In(std::string_view bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  bool ok() const { return ok_; }
  bool atEnd() const { return p_ == end_; }

  template <typename T>
  std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>> Get(T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      uint8_t raw = 0;
      Get(raw);
      if (raw > 1) return Fail();
      v = raw != 0;
    } else {
      if (!Take(sizeof v)) return;
      std::memcpy(&v, p_ - sizeof v, sizeof v);
      if constexpr (std::is_floating_point_v<T>) {
        if (!(std::fabs(v) <= 1e9f)) Fail();  // NaN fails too
      } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if (static_cast<U>(v) < 0 || static_cast<U>(v) > static_cast<U>(kLast<T>)) Fail();
      }
    }
  }
  void Get(std::string& s) {
    uint32_t n = 0;
    Get(n);
    if (!Take(n)) return;
    s.assign(p_ - n, n);
  }
  void Get(PropValue& p) {
    for (float& f : p.v) Get(f);
  }
  template <typename T>
  void Get(std::vector<T>& v) {
    const uint32_t n = Count<T>();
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
    const uint32_t n = Count<std::pair<std::string, V>>();
    for (uint32_t i = 0; i < n && ok_; ++i) {
      std::string k;
      V v{};
      Get(k), Get(v);
      m.emplace(std::move(k), std::move(v));
    }
  }

  template <typename T>
  requires requires(In& in, T& t) { Fields(in, t); }
  void Get(T& record) { Fields(*this, record); }
  template <typename... T>
  void All(T&... v) {
    (Get(v), ...);
  }
  // A count of entries of T, no more than the bytes left could hold; 0 on failure.
  template <typename T>
  uint32_t Count() {
    uint32_t n = 0;
    Get(n);
    if (ok_ && n > static_cast<size_t>(end_ - p_) / MinBytes<T>()) Fail();
    return ok_ ? n : 0;
  }

 private:
  bool Take(size_t n) {
    // Compares with the bytes left instead of computing p_ + n, which could already lie beyond the
    // buffer.
    if (!ok_ || n > static_cast<size_t>(end_ - p_)) {
      Fail();
      return false;
    }
    p_ += n;
    return true;
  }
  // Moving p_ to the end leaves nothing to read, but it also makes atEnd() true. That is why
  // GetScene must ask ok() as well.
  void Fail() {
    ok_ = false;
    p_ = end_;
  }
  const char* p_;
  const char* end_;
  bool ok_ = true;
};

bool GetScene(In& in, SceneData& d) {
  HeadFields(in, d);
  const uint32_t elements = in.Count<Element>();
  if (!in.ok() || elements == 0 || elements > kMaxElementsPerScene + 1) return false;
  in.Get(d.tree.at(ElementTree::kRoot));
  for (uint32_t i = 1; i < elements && in.ok(); ++i) {
    Element e;
    in.Get(e);
    d.tree.Add(std::move(e));
  }
  TailFields(in, d);
  return in.ok() && in.atEnd();
}

fs::path CachePath(const std::string& cacheDir, std::string_view sceneName) {
  return fs::path(cacheDir) / ("scene-" + std::string(sceneName) + ".bin");
}

// The build that writes a cache: the linker's build id of the program where
// there is one (a hash of the whole program), else the time this file was
// compiled. A cache written by another build is stale, whatever it holds.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
int FindBuildId(dl_phdr_info* info, size_t, void* out) {
  auto& id = *static_cast<std::string*>(out);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_NOTE) continue;
    const char* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
    const char* end = p + ph.p_memsz;
    while (p + sizeof(ElfW(Nhdr)) <= end) {
      const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(p);
      const char* desc = p + sizeof(ElfW(Nhdr)) + ((note->n_namesz + 3) & ~3u);
      if (note->n_type == NT_GNU_BUILD_ID && desc + note->n_descsz <= end) {
        static const char* hex = "0123456789abcdef";
        for (uint32_t b = 0; b < note->n_descsz; ++b) {
          const auto v = static_cast<unsigned char>(desc[b]);
          id += hex[v >> 4];
          id += hex[v & 15];
        }
        return 1;
      }
      p = desc + ((note->n_descsz + 3) & ~3u);
    }
  }
  return 1;  // the first object is the program itself: stop there
}
#endif

const std::string& BuildId() {
  static const std::string id = [] {
    std::string found;
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    dl_iterate_phdr(FindBuildId, &found);
#endif
    return found.empty() ? std::string("compiled " __DATE__ " " __TIME__) : "build " + found;
  }();
  return id;
}

}  // namespace

std::string SceneFilesStamp(const std::string& assetDir) {
  std::string stamp = "v" + std::to_string(kVersion) + " " + BuildId() + " " + assetDir + "\n";
  // The sound files too: a scene holds the texts of its recipes and scores.
  for (const char* folder : {"scenes", "sound"}) {
    const std::string dir = assetDir + "/" + folder;
    for (const std::string& name : FolderEntries(dir, true)) {
      const std::string path = dir + "/" + name;
      struct stat st {};
      if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
      const long long time = static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
      stamp +=
          path + ' ' + std::to_string(static_cast<unsigned long long>(st.st_size)) + ' ' + std::to_string(time) + '\n';
    }
  }
  return stamp;
}

std::string CacheFileBytes(const std::string& stamp, std::string_view sceneBytes) {
  Out o;
  o.Put(stamp);
  o.bytes().append(sceneBytes);
  const uint64_t sum = Checksum(o.bytes());
  std::string file(kMagic, sizeof kMagic);
  file.append(reinterpret_cast<const char*>(&sum), sizeof sum);
  return file + o.bytes();
}

std::string CachedSceneBytes(const SceneData& data) {
  Out o;
  PutScene(o, data);
  return std::move(o.bytes());
}

bool SceneFromCacheFile(std::string_view bytes, std::string_view sceneName, const std::string& stamp, SceneData& out) {
  const size_t size = bytes.size();
  if (size < sizeof kMagic + 8 || size > kMaxFile) return false;
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
  uint64_t sum = 0;
  std::memcpy(&sum, bytes.data() + sizeof kMagic, sizeof sum);
  const std::string_view payload = bytes.substr(sizeof kMagic + 8);
  if (Checksum(payload) != sum) return false;
  In in(payload);
  std::string cachedStamp;
  in.Get(cachedStamp);
  if (!in.ok() || cachedStamp != stamp) return false;
  SceneData data;
  if (!GetScene(in, data) || data.name != sceneName || !CachedSceneIsSound(data)) return false;
  out = std::move(data);
  return true;
}

bool ReadCachedScene(const std::string& cacheDir, std::string_view sceneName, const std::string& stamp,
                     SceneData& out) {
  if (cacheDir.empty()) return false;
  const WholeFile file = ReadWholeFile(CachePath(cacheDir, sceneName).string(), kMaxFile);
  if (file.problem != FileProblem::kNone || file.size < sizeof kMagic + 8) return false;
  return SceneFromCacheFile(file.bytes, sceneName, stamp, out);
}

void DiscardCachedScene(const std::string& cacheDir, std::string_view sceneName) {
  if (cacheDir.empty()) return;
  std::error_code ec;
  fs::remove(CachePath(cacheDir, sceneName), ec);
}

bool WriteCachedScene(const std::string& cacheDir, std::string_view sceneName, const std::string& stamp,
                      const SceneData& data) {
  if (cacheDir.empty()) return false;
  const std::string bytes = CacheFileBytes(stamp, CachedSceneBytes(data));
  std::error_code ec;
  fs::create_directories(cacheDir, ec);
  const fs::path path = CachePath(cacheDir, sceneName);
  // A name of its own per writer: two games starting at once never mix their bytes.
  fs::path temp = path;
  temp += ".tmp" + std::to_string(std::random_device{}());
  if (!WriteWholeFile(temp.string(), bytes)) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, path, ec);
  if (!ec) return true;
  fs::remove(temp, ec);
  return false;
}

}  // namespace nr
