#include "platform/TextLayout.h"

#include <cmath>

#include "platform/LineBreaks.h"

namespace nr {
namespace {

constexpr int kMeasurePixels = 64;  // labels are fitted from their size at 64 px
constexpr size_t kMaxKept = 4096;   // layouts (and fits) kept before starting afresh

// Breaks one paragraph greedily: each line takes as much as fits.
class ParagraphBreaker {
 public:
  ParagraphBreaker(std::string_view text, float maxWidth, int pixels, TextMeasurer& measure)
      : text_(text), cp_(DecodeUtf8(text)), maxWidth_(maxWidth), pixels_(pixels), measure_(measure) {}

  void AppendLines(std::vector<TextLine>& out) {
    const size_t n = cp_.size();
    if (n == 0 || maxWidth_ <= 0) {
      out.push_back(Line(0, n));
      return;
    }
    for (size_t start = 0; start < n;) {
      const size_t end = LineEnd(start);
      out.push_back(Line(start, end));
      start = end;
      while (start < n && IsBreakingSpace(cp_[start].value)) ++start;  // the spaces at a break go
    }
  }

 private:
  size_t Byte(size_t i) const { return i < cp_.size() ? cp_[i].offset : text_.size(); }
  // Code points [start, end) without the spaces at their end.
  std::string_view Run(size_t start, size_t end) const {
    while (end > start && IsBreakingSpace(cp_[end - 1].value)) --end;
    return text_.substr(Byte(start), Byte(end) - Byte(start));
  }
  bool Fits(size_t start, size_t end) const { return measure_.TextWidth(Run(start, end), pixels_) <= maxWidth_; }
  TextLine Line(size_t start, size_t end) const {
    const std::string_view run = Run(start, end);
    return TextLine{std::string(run), 0, run.empty() ? 0 : measure_.TextWidth(run, pixels_)};
  }

  // Where the line that starts there ends: its last break that fits. A
  // longer run is never narrower, so the breaks are searched by halves.
  size_t LineEnd(size_t start) {
    const size_t n = cp_.size();
    if (Fits(start, n)) return n;  // most texts: the rest fits
    ends_.clear();
    for (size_t end = start + 1; end < n; ++end)
      if (MayBreakBefore(cp_, end)) ends_.push_back(end);
    ends_.push_back(n);
    if (const size_t end = LastFitting(start); end > start) return end;
    // Not even the first word fits: as many characters of it as do (at least one).
    const size_t word = ends_.front();
    ends_.clear();
    for (size_t end = Next(start); end < word; end = Next(end)) ends_.push_back(end);
    if (ends_.empty()) return word;
    const size_t end = LastFitting(start);
    return end > start ? end : ends_.front();
  }
  // The last of ends_ at which the line from start fits; start if none does.
  size_t LastFitting(size_t start) const {
    size_t lo = 0, hi = ends_.size();  // ends_[lo - 1] fits, ends_[hi] does not
    while (lo < hi) {
      const size_t mid = (lo + hi) / 2;
      if (Fits(start, ends_[mid]))
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo > 0 ? ends_[lo - 1] : start;
  }
  // The end of the character at i, with the marks that belong to it.
  size_t Next(size_t i) const {
    ++i;
    while (i < cp_.size() && JoinsPrevious(cp_[i].value)) ++i;
    return i;
  }

  std::string_view text_;
  std::vector<CodePoint> cp_;
  float maxWidth_;
  int pixels_;
  TextMeasurer& measure_;
  std::vector<size_t> ends_;  // where the line being broken may end
};

}  // namespace

int TextPixels(float pixelSize) {
  return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinTextPixels, kMaxTextPixels);
}

TextBlock LayOutText(std::string_view text, int pixelSize, int wrapWidth, TextAlign align, TextMeasurer& measure) {
  TextBlock block;
  block.pixelSize = pixelSize;
  block.metrics = measure.Metrics(pixelSize);
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ParagraphBreaker(text.substr(start, end - start), static_cast<float>(wrapWidth), pixelSize, measure)
        .AppendLines(block.lines);
    start = end + 1;
  }
  for (const TextLine& line : block.lines) block.width = std::max(block.width, line.width);
  for (TextLine& line : block.lines) {
    if (align == TextAlign::Center) line.x = (block.width - line.width) / 2;
    if (align == TextAlign::Right) line.x = block.width - line.width;
  }
  const auto n = static_cast<float>(block.lines.size());
  block.height = (n - 1) * block.metrics.lineSkip + block.metrics.height;
  return block;
}

int FitLabelPixels(std::string_view text, int maxW, int maxH, TextMeasurer& measure) {
  if (text.empty() || maxW <= 0 || maxH <= 0) return kMinTextPixels;
  float widest = 0;
  int lines = 0;
  for (size_t start = 0; start <= text.size(); ++lines) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) widest = std::max(widest, measure.TextWidth(text.substr(start, end - start), kMeasurePixels));
    start = end + 1;
  }
  const float lineSkip = std::max(1.0f, measure.Metrics(kMeasurePixels).lineSkip);
  float size = kMeasurePixels * 0.8f * maxH / (lines * lineSkip);
  if (widest > 0) size = std::min(size, kMeasurePixels * 0.9f * maxW / widest);
  return std::clamp(static_cast<int>(size), kMinTextPixels, kMaxTextPixels);
}

const TextBlock& TextLayouts::Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
  key_.clear();
  key_ += std::to_string(pixelSize);
  key_ += '|';
  key_ += std::to_string(wrapWidth);
  key_ += '|';
  key_ += static_cast<char>('0' + static_cast<int>(align));
  key_ += text;
  auto it = blocks_.find(key_);
  if (it == blocks_.end()) it = blocks_.emplace(key_, LayOutText(text, pixelSize, wrapWidth, align, measure_)).first;
  return it->second;
}

int TextLayouts::Fit(const std::string& text, int maxW, int maxH) {
  key_ = std::to_string(maxW) + '|' + std::to_string(maxH) + '|' + text;
  auto it = fits_.find(key_);
  if (it == fits_.end()) it = fits_.emplace(key_, FitLabelPixels(text, maxW, maxH, measure_)).first;
  return it->second;
}

void TextLayouts::Trim() {
  if (blocks_.size() > kMaxKept) {
    blocks_.clear();
    ++generation_;
  }
  if (fits_.size() > kMaxKept) fits_.clear();
}

void TextLayouts::Forget() {
  blocks_.clear();
  fits_.clear();
  ++generation_;
}

}  // namespace nr
