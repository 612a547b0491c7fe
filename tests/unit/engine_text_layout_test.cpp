// The engine's text layout: where each language's lines break, measured
// with a fixed-width font (10 px a character at 20 px), so a width of N
// characters holds exactly N.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextLayout.h"
#include "engine_fake_painter.h"

namespace nr {
namespace {

constexpr int kPixels = 20;  // 10 px a character

std::vector<std::string> Lines(const std::string& text, int chars) {
  test::FakePainter font;
  std::vector<std::string> out;
  for (const TextLine& line : LayOutText(text, kPixels, chars * 10, TextAlign::Left, font).lines)
    out.push_back(line.text);
  return out;
}

struct BreakCase {
  const char* what;
  std::string text;
  int chars;  // the width it wraps at, in characters
  std::vector<std::string> lines;
};

TEST(TextLayout, EachLanguageBreaksWhereItsRulesAllow) {
  const BreakCase cases[] = {
      // Japanese: between characters, never inside a katakana word, before
      // closing punctuation or small kana, after opening punctuation, or
      // between a number and its counter.
      {"ja: a katakana word holds", "カバー（ボルト留め）", 7, {"カバー（ボルト", "留め）"}},
      {"ja: an opening bracket starts its line", "カバー（ボルト留め）", 5, {"カバー", "（ボルト留", "め）"}},
      {"ja: a katakana word with its long mark", "アンティークの椅子", 6, {"アンティーク", "の椅子"}},
      {"ja: no line starts with 。 or small kana",
       "部屋は暗い。ドアは閉まっている。",
       5,
       {"部屋は暗", "い。ドアは", "閉まってい", "る。"}},
      {"ja: brackets hold their word", "鍵は「机」の中", 3, {"鍵は", "「机」", "の中"}},
      {"ja: a number keeps its counter", "金貨100枚", 4, {"金貨", "100枚"}},
      {"ja: a space is a break too", "お店の カバー", 5, {"お店の", "カバー"}},
      // Chinese: the same rules for its punctuation.
      {"zh: no line starts with ，or 。", "请打开左边的门，然后拿钥匙。", 6, {"请打开左边的", "门，然后拿钥", "匙。"}},
      {"zh: no line ends with 《", "钥匙在《旧地图》里", 4, {"钥匙在", "《旧地", "图》里"}},
      // Korean keeps its words whole and breaks at spaces.
      {"ko: at spaces", "서랍 안에 열쇠가 있다", 6, {"서랍 안에", "열쇠가 있다"}},
      {"ko: never inside a word", "서랍 안에 열쇠가 있다", 4, {"서랍", "안에", "열쇠가", "있다"}},
      // Latin and Cyrillic break at spaces, a word too long for a line by character.
      {"ru: at spaces", "Ключ лежит в ящике стола", 10, {"Ключ лежит", "в ящике", "стола"}},
      {"en: at spaces", "Open the right door with the brass key", 14, {"Open the right", "door with the", "brass key"}},
      {"en: a word longer than the line", "Supercalifragilistic", 8, {"Supercal", "ifragili", "stic"}},
      {"en: the spaces at a break go", "a   b", 1, {"a", "b"}},
      {"en: hard line breaks stay", "Room 1\nBack Room", 20, {"Room 1", "Back Room"}},
      {"es: at spaces, accents and all", "La llave está en el cajón", 10, {"La llave", "está en el", "cajón"}},
      {"es: a combining accent stays on its letter", "cajo\u0301n", 4, {"cajo\u0301", "n"}},
      {"a text that fits is one line", "Coins 120", 20, {"Coins 120"}},
  };
  for (const BreakCase& c : cases) EXPECT_EQ(Lines(c.text, c.chars), c.lines) << c.what;
}

TEST(TextLayout, LinesAlignInTheirBlockAndStackByTheFontsLineSkip) {
  test::FakePainter font;
  const TextBlock centred = LayOutText("ab cdef", kPixels, 50, TextAlign::Center, font);
  ASSERT_EQ(centred.lines.size(), 2u);
  EXPECT_EQ(centred.width, 40);
  EXPECT_EQ(centred.height, 24 + 20);  // one line skip, then one line
  EXPECT_EQ(centred.lines[0].x, 10);
  EXPECT_EQ(centred.lines[1].x, 0);
  const TextBlock right = LayOutText("ab cdef", kPixels, 50, TextAlign::Right, font);
  EXPECT_EQ(right.lines[0].x, 20);
  const TextBlock unwrapped = LayOutText("ab cdef", kPixels, 0, TextAlign::Left, font);
  EXPECT_EQ(unwrapped.lines.size(), 1u);
}

TEST(TextLayout, ALabelShrinksToFitItsBox) {
  test::FakePainter font;                                   // at 64 px: 32 px a character, lines 76.8 px apart
  EXPECT_EQ(FitLabelPixels("ABCD", 110, 100, font), 49);    // by its width: 0.9 * 110 / 128 of 64
  EXPECT_EQ(FitLabelPixels("AB\nCD", 110, 100, font), 33);  // by its two lines' height
  EXPECT_EQ(FitLabelPixels("A", 1000, 50, font), 33);       // by its height
  EXPECT_EQ(FitLabelPixels("", 100, 100, font), kMinTextPixels);
}

TEST(TextLayout, ATextIsMeasuredOncePerSizeAndWidth) {
  test::FakePainter font;
  TextLayouts layouts(font);
  const TextBlock& a = layouts.Get("Open the right door", kPixels, 100, TextAlign::Left);
  const long measured = font.measured;
  EXPECT_EQ(&layouts.Get("Open the right door", kPixels, 100, TextAlign::Left), &a);
  EXPECT_EQ(font.measured, measured);
  layouts.Get("Open the right door", kPixels, 60, TextAlign::Left);
  EXPECT_GT(font.measured, measured);
  // A face that arrives late changes the widths: everything is measured again.
  const long generation = layouts.generation();
  const long before = font.measured;
  layouts.Forget();
  EXPECT_GT(layouts.generation(), generation);
  EXPECT_EQ(layouts.size(), 0u);
  layouts.Get("Open the right door", kPixels, 100, TextAlign::Left);
  EXPECT_GT(font.measured, before);
}

}  // namespace
}  // namespace nr
