#pragma once
// Text laid out by the engine, the same for every painter: a text's lines,
// broken to the width it wraps at (platform/LineBreaks.h), each line's
// width and place in the block, and the size a label shrinks to so it fits
// its box. A painter only measures (TextMeasurer) and draws the lines.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ElementTree.h"

namespace nr {

// One font size's vertical measures, in pixels.
struct FontMetrics {
  float ascent = 0;    // from a line's top to its baseline
  float height = 0;    // of one line as drawn
  float lineSkip = 0;  // from one line's top to the next one's
};

// What a painter measures with its own font machinery.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // The advance width of a run of text (no line breaks) at that pixel size.
  virtual float TextWidth(std::string_view run, int pixelSize) = 0;
  virtual FontMetrics Metrics(int pixelSize) = 0;
};

// The pixel sizes a text is drawn at.
inline constexpr int kMinTextPixels = 4;
inline constexpr int kMaxTextPixels = 512;
int TextPixels(float pixelSize);

// The room a text keeps at each side of its box (4 % of the box's width, at
// most 0.4 of the font size), so wrapped and aligned text does not touch the
// edges, and the width it wraps at (0: it does not wrap). In pixels.
struct TextRoom {
  float pad;
  int wrapWidth;
};
inline TextRoom TextRoomIn(float boxWidth, float fontPixels, bool wrap) {
  const float pad = std::min(boxWidth * 0.04f, fontPixels * 0.4f);
  return {pad, wrap ? std::max(1, static_cast<int>(boxWidth - 2 * pad)) : 0};
}

struct TextLine {
  std::string text;
  float x = 0;  // from the block's left edge, by the alignment
  float width = 0;
};

// A text's lines, top to bottom, aligned within the widest of them.
struct TextBlock {
  int pixelSize = 0;
  std::vector<TextLine> lines;
  float width = 0, height = 0;  // the block: widest line, and top of the first to bottom of the last
  FontMetrics metrics;
};

// The whole text: paragraphs at its '\n's, each broken to wrapWidth pixels
// (0: not broken) at the places its script allows, the spaces at a break
// dropped; a word wider than the whole line is broken between characters as
// a last resort.
TextBlock LayOutText(std::string_view text, int pixelSize, int wrapWidth, TextAlign align, TextMeasurer& measure);

// The largest pixel size at which a label's lines (broken only at '\n')
// fit within the box, with a margin so it never touches the edges.
int FitLabelPixels(std::string_view text, int maxW, int maxH, TextMeasurer& measure);

// Layouts and fits kept from frame to frame: a text is measured once per
// size, width and alignment. A block stays where it is until Trim.
class TextLayouts {
 public:
  explicit TextLayouts(TextMeasurer& measure) : measure_(measure) {}
  const TextBlock& Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);
  int Fit(const std::string& text, int maxW, int maxH);
  // Between frames: forgets everything once it holds too much.
  void Trim();
  // Forgets every layout and fit now: the font's widths changed (a face
  // the page loads late, for the languages the first font leaves out).
  void Forget();
  size_t size() const { return blocks_.size(); }
  // Counts the times Trim forgot the blocks (a block got before is gone then).
  long generation() const { return generation_; }

 private:
  TextMeasurer& measure_;
  std::unordered_map<std::string, TextBlock> blocks_;
  std::unordered_map<std::string, int> fits_;
  std::string key_;
  long generation_ = 0;
};

}  // namespace nr
