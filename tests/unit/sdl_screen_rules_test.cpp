// The screen rules (docs/ART.md, "Screen rules") over every scene file, in
// all seven languages: the real scenes loaded by the engine, their texts in
// each language, measured with the game's own font through the engine's
// text layout, at the 1080-wide canvas.
//
//   text size   every text drawn at 36 canvas units or more (an element's
//               text at its font size times its scale; a greybox label at
//               the size the engine shrinks it to);
//   text fits   its lines, as the engine breaks them, fit its box;
//   tap target  every element with a tap at least 120 x 120;
//   contrast    text against what it is drawn on at least 4.5:1 (WCAG):
//               its own fill or picture, else the last thing drawn before
//               it that lies under its centre and shows with it (a
//               translucent fill blended over what lies under it; a picture
//               counts as its `color`, the colour it stands for).
//
// Sizes take the scales of the element and its ancestors, except a scale
// near 0 (an element that pops in from nothing counts at its full size).
// Files not yet brought to the rules are listed below: their findings are
// printed, not failed. NR_SCREEN_RULES_ASSETS=DIR checks another assets
// folder (the figures of an older tree).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "platform/TextLayout.h"
#include "platform/sdl/TextCache.h"
#include "tests/unit/game_engine_fixture.h"
#include "tests/unit/process_tag.h"

namespace nr {
namespace {

constexpr float kMinText = 36, kMinTap = 120, kMinContrast = 4.5f;

// Files whose elements other work is bringing to the rules now: reported,
// not failed. Every scene file keeps the rules today; a file being redrawn
// may stand here until it does again.
const std::set<std::string> kNotYetToTheRules = {};

const char* const kScenes[] = {"TitleScene", "GameScene", "End1Scene", "End2Scene", "End3Scene"};
const char* const kRules[] = {"text size", "text fits", "tap target", "contrast"};

// WCAG 2 relative luminance and contrast ratio.
float Luminance(Color c) {
  auto lin = [](uint8_t v) {
    const float s = v / 255.0f;
    return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
Color Over(Color top, Color under) {
  const float a = top.a / 255.0f;
  auto mix = [a](uint8_t t, uint8_t u) { return static_cast<uint8_t>(std::lround(t * a + u * (1 - a))); };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

TEST(ScreenRulesMath, ContrastIsWcags) {
  EXPECT_NEAR(Contrast({0, 0, 0, 255}, {255, 255, 255, 255}), 21, 0.01);
  EXPECT_NEAR(Contrast({118, 118, 118, 255}, {255, 255, 255, 255}), 4.54, 0.02);  // the classic #767676
  EXPECT_NEAR(Contrast({250, 250, 250, 255}, {95, 179, 107, 255}), 2.5, 0.1);     // white on the active green
  const Color half = Over({255, 255, 255, 128}, {0, 0, 0, 255});
  EXPECT_EQ(half.r, 128);
}

// The game's font as the engine measures it on the desktop.
class FontMeasurer : public TextMeasurer {
 public:
  bool Open(std::string* error) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
      *error = SDL_GetError();
      return false;
    }
    cache_ = sdl::TextCache::Create(renderer_, NR_FONT_PATH, error);
    return cache_ != nullptr;
  }
  ~FontMeasurer() override {
    cache_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  float TextWidth(std::string_view run, int pixelSize) override { return cache_->Width(run, pixelSize); }
  FontMetrics Metrics(int pixelSize) override { return cache_->Metrics(pixelSize); }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::TextCache> cache_;
};

struct Finding {
  std::string file, where, language;
  int rule;
  std::string figure;
};

// The file an element comes from, as the tests's list names it.
std::string FileOf(const std::string& place) {
  std::string file = place.substr(0, place.find(": "));
  const std::string scenes = "scenes/";
  if (const size_t at = file.rfind(scenes); at != std::string::npos) file = file.substr(at + scenes.size());
  return file;
}

class SceneChecker {
 public:
  SceneChecker(const Engine& engine, const std::string& language, TextMeasurer& font, std::vector<Finding>& out)
      : engine_(engine), tree_(engine.tree()), language_(language), font_(font), out_(out) {}

  void Run() {
    Walk(ElementTree::kRoot, 1);
    for (size_t i = 0; i < drawn_.size(); ++i) Check(i);
  }

 private:
  struct Drawn {
    int32_t id;
    float scale;
  };
  void Walk(int32_t id, float parentScale) {
    const Element& e = tree_.at(id);
    const float own = std::fabs(e.scale) < 0.05f ? 1 : e.scale;
    const float scale = parentScale * own;
    if (id != ElementTree::kRoot) drawn_.push_back({id, scale});
    for (int32_t c : e.children) Walk(c, scale);
  }
  void Add(int32_t id, int rule, std::string figure) {
    const std::string& place = engine_.ElementPlace(id);
    out_.push_back({FileOf(place.empty() ? "the engine" : place), place.empty() ? tree_.at(id).name : place, language_,
                    rule, std::move(figure)});
  }
  static std::string Units(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

  // Its centre and size on the canvas, with its scales (but not a near-0 one).
  WorldRect Box(size_t i) const {
    const WorldRect r = tree_.WorldRectOf(drawn_[i].id);
    const Element& e = tree_.at(drawn_[i].id);
    return {r.cx, r.cy, e.w * drawn_[i].scale / 2, e.h * drawn_[i].scale / 2};
  }
  bool Fills(const Element& e) const {
    if (e.picture >= 0) return true;
    return e.shape != Shape::None && e.shape != Shape::Outline && e.color.a > 0;
  }
  Color FillOf(const Element& e) const {
    if (e.picture >= 0 && e.picture < static_cast<int32_t>(engine_.pictures().size())) {
      Color c = engine_.pictures()[e.picture].color;
      c.a = 255;  // the colour the picture stands for
      return c;
    }
    return e.color;
  }
  // Shown whenever `id` is: every hidden element over the candidate is over `id` too.
  bool ShowsWith(int32_t candidate, int32_t id) const {
    for (int32_t a = candidate; a >= ElementTree::kRoot; a = tree_.at(a).parent) {
      if (tree_.at(a).shown) continue;
      bool over = false;
      for (int32_t b = id; b >= ElementTree::kRoot && !over; b = tree_.at(b).parent) over = b == a;
      if (!over) return false;
    }
    return true;
  }
  // What lies under the point when element drawn_[i] is drawn, blended.
  Color Beneath(size_t i, float x, float y, bool includeSelf) const {
    std::vector<Color> layers;
    for (size_t k = includeSelf ? i + 1 : i; k-- > 0;) {
      const Element& c = tree_.at(drawn_[k].id);
      if (!Fills(c) || !Box(k).Contains(x, y) || !ShowsWith(drawn_[k].id, drawn_[i].id)) continue;
      const Color fill = FillOf(c);
      layers.push_back(fill);
      if (fill.a == 255) break;
    }
    Color under{0, 0, 0, 255};  // the canvas's clear colour
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) under = Over(*it, under);
    return under;
  }

  void Check(size_t i) {
    const Element& e = tree_.at(drawn_[i].id);
    const WorldRect box = Box(i);
    const float scale = drawn_[i].scale;
    if (!e.handler.empty() && (2 * box.halfW < kMinTap - 0.5f || 2 * box.halfH < kMinTap - 0.5f))
      Add(drawn_[i].id, 2, "tap target " + Units(2 * box.halfW) + "x" + Units(2 * box.halfH));
    if (!e.text.empty() && e.textColor.a > 0) CheckText(i, e.text, e.fontSize * scale, e.textColor, e.align, true);
    if (e.picture >= 0 && e.picture < static_cast<int32_t>(engine_.pictures().size())) {
      const Picture& pic = engine_.pictures()[e.picture];
      if (pic.file.empty() && !pic.label.empty()) {
        const float size = pic.labelSize > 0
                               ? pic.labelSize * scale
                               : static_cast<float>(FitLabelPixels(pic.label, static_cast<int>(2 * box.halfW),
                                                                   static_cast<int>(2 * box.halfH), font_));
        CheckLabel(i, pic, size);
      }
    }
  }
  void CheckText(size_t i, const std::string& text, float size, Color color, TextAlign align, bool wrap) {
    const int32_t id = drawn_[i].id;
    const WorldRect box = Box(i);
    if (size < kMinText - 0.01f) Add(id, 0, "text " + Units(size) + " units: \"" + text + "\"");
    const auto [pad, wrapWidth] = TextRoomIn(2 * box.halfW, size, wrap);
    const TextBlock block = LayOutText(text, TextPixels(size), wrapWidth, align, font_);
    if (block.width > 2 * box.halfW - 2 * pad + 0.5f || block.height > 2 * box.halfH + 0.5f)
      Add(id, 1,
          "text " + Units(block.width) + "x" + Units(block.height) + " in a box of " + Units(2 * box.halfW) + "x" +
              Units(2 * box.halfH) + ": \"" + text + "\"");
    const Color under = Beneath(i, box.cx, box.cy, true);
    const float ratio = Contrast(Over(color, under), under);
    if (ratio < kMinContrast - 0.005f) {
      char figure[96];
      std::snprintf(figure, sizeof figure, "contrast %.2f:1 (#%02x%02x%02x on #%02x%02x%02x)", ratio, color.r, color.g,
                    color.b, under.r, under.g, under.b);
      Add(id, 3, figure + std::string(": \"") + text + "\"");
    }
  }
  void CheckLabel(size_t i, const Picture& pic, float size) {
    const int32_t id = drawn_[i].id;
    const WorldRect box = Box(i);
    if (size < kMinText - 0.01f) Add(id, 0, "label " + Units(size) + " units: \"" + pic.label + "\"");
    Color plate = pic.color;
    const Color under = Over(plate, Beneath(i, box.cx, box.cy, false));
    const float ratio = Contrast(Over(pic.labelColor, under), under);
    if (ratio < kMinContrast - 0.005f) {
      char figure[64];
      std::snprintf(figure, sizeof figure, "label contrast %.2f:1", ratio);
      Add(id, 3, figure + std::string(": \"") + pic.label + "\"");
    }
  }

  const Engine& engine_;
  const ElementTree& tree_;
  std::string language_;
  TextMeasurer& font_;
  std::vector<Finding>& out_;
  std::vector<Drawn> drawn_;
};

TEST(ScreenRules, EverySceneFileKeepsThemInEveryLanguage) {
  FontMeasurer font;
  std::string error;
  ASSERT_TRUE(font.Open(&error)) << error;
  const char* other = std::getenv("NR_SCREEN_RULES_ASSETS");
  const std::filesystem::path save =
      std::filesystem::temp_directory_path() / ("nr_screen_rules_" + nr::test::ProcessTag());
  std::vector<Finding> findings;
  for (const LanguageName& language : kGameLanguages) {
    for (const char* scene : kScenes) {
      EngineConfig config = GameEngineConfig(save);
      if (other) config.assetDir = other;
      config.language = std::string(language.name);
      config.languages = kGameLanguages;
      config.sceneCacheDir.clear();
      Engine engine(std::move(config));
      ASSERT_TRUE(engine.LoadScene(scene, &error)) << scene << ": " << error;
      ASSERT_EQ(engine.Language(), language.name);
      SceneChecker(engine, std::string(language.name), font, findings).Run();
    }
  }
  std::filesystem::remove_all(save);

  // One finding per element and rule, with the languages it fails in (a
  // tap target or a colour fails in all of them alike).
  struct Merged {
    const Finding* first;
    std::string languages;
  };
  std::map<std::pair<std::string, int>, Merged> merged;
  std::vector<std::pair<std::string, int>> order;
  for (const Finding& f : findings) {
    auto [it, fresh] = merged.try_emplace({f.where, f.rule}, Merged{&f, f.language});
    if (fresh)
      order.push_back(it->first);
    else
      it->second.languages += ", " + f.language;
  }
  std::map<std::string, std::array<int, 4>> counts;
  for (const auto& key : order) ++counts[merged[key].first->file][key.second];
  std::printf("screen rules: elements that break each rule, per file (text size, text fits, tap target, contrast):\n");
  std::array<int, 4> total{};
  for (const auto& [file, n] : counts) {
    std::printf("  %-24s %5d %5d %5d %5d%s\n", file.c_str(), n[0], n[1], n[2], n[3],
                kNotYetToTheRules.count(file) ? "  (not yet to the rules)" : "");
    for (int r = 0; r < 4; ++r) total[r] += n[r];
  }
  std::printf("  %-24s %5d %5d %5d %5d\n", "all", total[0], total[1], total[2], total[3]);
  const std::string every = std::to_string(std::size(kGameLanguages));
  for (const auto& key : order) {
    const Merged& m = merged[key];
    const size_t count = 1 + std::count(m.languages.begin(), m.languages.end(), ',');
    const std::string langs = count == std::size(kGameLanguages) ? "all " + every + " languages" : m.languages;
    const std::string line = m.first->where + " (" + langs + "): " + kRules[key.second] + ": " + m.first->figure;
    if (kNotYetToTheRules.count(m.first->file))
      std::printf("  not yet: %s\n", line.c_str());
    else
      ADD_FAILURE() << line;
  }
}

}  // namespace
}  // namespace nr
