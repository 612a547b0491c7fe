// Window and finger positions to canvas points, taps, and the system language.

#include <gtest/gtest.h>

#include <map>

#include "app/GameSetup.h"
#include "platform/sdl/CanvasView.h"
#include "platform/sdl/Locale.h"
#include "platform/sdl/Services.h"

namespace nr::sdl {
namespace {

TEST(SdlCanvasView, LetterboxesTheCanvasIntoAnyOutput) {
  struct Case {
    int outW, outH;
    float scale, offX, offY;
  };
  // The scale is the smaller of the two ratios and the spare room is halved into bars. For 800 by
  // 600 these are 0.741 and 0.3125, so the canvas is 337.5 wide and each side bar (800 - 337.5) /
  // 2 = 231.25.
  const Case cases[] = {
      {1080, 1920, 1, 0, 0},    // exact
      {540, 960, 0.5f, 0, 0},   // same shape, smaller
      {1920, 1920, 1, 420, 0},  // too wide: bars left and right
      {1080, 2400, 1, 0, 240},  // too tall: bars above and below
      {2160, 3840, 2, 0, 0},    // high-DPI drawable
      {800, 600, 0.3125f, 231.25f, 0},
  };
  for (const Case& c : cases) {
    const CanvasView v = CanvasView::Fit(1080, 1920, c.outW, c.outH);
    SCOPED_TRACE(testing::Message() << c.outW << "x" << c.outH);
    EXPECT_FLOAT_EQ(v.scale, c.scale);
    EXPECT_FLOAT_EQ(v.offsetX, c.offX);
    EXPECT_FLOAT_EQ(v.offsetY, c.offY);
    // The canvas centre is the output centre; its top-left corner is the offset.
    const PixelPoint centre = v.ToPixel(0, 0);
    EXPECT_FLOAT_EQ(centre.x, c.outW / 2.0f);
    EXPECT_FLOAT_EQ(centre.y, c.outH / 2.0f);
    // Canvas points have their origin in the centre and y pointing up, while pixels start at the
    // top left with y down; hence -540 and +960 for this corner.
    const PixelPoint topLeft = v.ToPixel(-540, 960);
    EXPECT_FLOAT_EQ(topLeft.x, c.offX);
    EXPECT_FLOAT_EQ(topLeft.y, c.offY);
    // Round trip.
    const PixelPoint p = v.ToPixel(123, -456);
    const PixelPoint back = v.ToCanvas(p.x, p.y);
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, -456, 1e-3);
  }
}

TEST(SdlCanvasView, PointsOnTheBarsAreOffTheCanvas) {
  // The canvas keeps scale 1 and fills x from 420 up to, but not including, 1500, which is why
  // 1499 is on it and 1500 is off.
  const CanvasView v = CanvasView::Fit(1080, 1920, 1920, 1920);
  EXPECT_FALSE(v.OnCanvas(100, 500));   // left bar
  EXPECT_FALSE(v.OnCanvas(1600, 500));  // right bar
  EXPECT_TRUE(v.OnCanvas(420, 0));
  EXPECT_TRUE(v.OnCanvas(1499, 1919));
  EXPECT_FALSE(v.OnCanvas(1500, 10));
  // A window with no pixels (minimised) still maps without dividing by zero.
  const CanvasView empty = CanvasView::Fit(1080, 1920, 0, 0);
  EXPECT_GT(empty.scale, 0);
}

TEST(SdlCanvasView, WindowPointsScaleToHighDpiPixels) {
  // The window measures 540 points across and the drawable 1080 pixels, so each coordinate
  // doubles.
  const PixelPoint p = CanvasView::WindowToPixel(100, 50, 540, 960, 1080, 1920);
  EXPECT_FLOAT_EQ(p.x, 200);
  EXPECT_FLOAT_EQ(p.y, 100);
  // Click at the window's top-right corner of a letterboxed high-DPI window.
  const CanvasView v = CanvasView::Fit(1080, 1920, 2000, 1920);
  // Window points must become pixels before ToCanvas, since Fit was given the size in pixels: 730
  // * 2000 / 1000 = 1460.
  const PixelPoint px = CanvasView::WindowToPixel(730, 0, 1000, 960, 2000, 1920);
  const PixelPoint c = v.ToCanvas(px.x, px.y);
  EXPECT_NEAR(c.x, 460, 1e-3);  // pixel 1460, bar 460 wide, centre at 540
  EXPECT_NEAR(c.y, 960, 1e-3);
}

TEST(SdlLocale, MapsLocalesToTheGamesLanguages) {
  // Not the same mapping as LanguageForSystemLocale: a bare zh is Chinese here and no match there,
  // so a change to one table does not carry over to the other. Case is ignored, and the language
  // code must match whole, so "jav" is not Japanese.
  const std::map<std::string, std::string> cases = {
      {"ja", "Japanese"},
      {"ja-JP", "Japanese"},
      {"en-US", "English"},
      {"zh-TW", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"zh-Hant", "ChineseTraditional"},
      {"zh-Hant-CN", "ChineseTraditional"},
      {"zh", "Chinese"},
      {"zh-CN", "Chinese"},
      {"zh-Hans-HK", "ChineseTraditional"},
      {"ko-KR", "Korean"},
      {"ru", "Russian"},
      {"es-MX", "Spanish"},
      {"ES", "Spanish"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"fr-FR", ""},
      {"", ""},
      {"jav", ""},
  };
  // An empty string stands for no match, leaving the fallback to LanguageForLocales.
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageForLocale(locale, kGameLanguages), language) << locale;
}

// The order of the user's list decides: Korean wins over Japanese because it comes earlier, and
// the unsupported French is passed over. English is returned when nothing matches, also for an
// empty list.
TEST(SdlLocale, TakesTheFirstPreferredLanguageTheGameHas) {
  EXPECT_EQ(LanguageForLocales({"fr-FR", "ko-KR", "ja"}, kGameLanguages), "Korean");
  EXPECT_EQ(LanguageForLocales({"fr-FR", "de"}, kGameLanguages), "English");
  EXPECT_EQ(LanguageForLocales({}, kGameLanguages), "English");
}

TEST(SdlServices, OpensOnlyPlainHttpsAddressesAndTheGamesPages) {
  const std::map<std::string, bool> cases = {
      {"https://example.com/page", true},
      {"http://example.com", false},
      {"file:///etc/passwd", false},
      {"file:///usr/share/ninerooms/pages/about.html?lang=Spanish#games", true},
      {"file:///usr/share/ninerooms/pages/../../../etc/x.html", false},
      {"file://host/about.html", false},
      {"file:///a b/about.html", false},
      {"https://", false},
      {"HTTPS://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {" https://example.com", false},
      {"javascript:alert(1)", false},
  };
  for (const auto& [address, ok] : cases) EXPECT_EQ(IsOpenableAddress(address), ok) << address;
}

}  // namespace
}  // namespace nr::sdl
