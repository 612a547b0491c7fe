#pragma once
// A painter for the engine's drawing tests: text in a fixed-width font
// (every character half its pixel size wide, a joining mark nothing), and
// the picture files it is told it has.

#include <set>
#include <string>

#include "platform/DrawList.h"
#include "platform/LineBreaks.h"

namespace nr::test {

class FakePainter : public PaintTarget {
 public:
  float TextWidth(std::string_view run, int pixelSize) override {
    float w = 0;
    for (const CodePoint& c : DecodeUtf8(run))
      if (!JoinsPrevious(c.value)) w += pixelSize / 2.0f;
    ++measured;
    return w;
  }
  FontMetrics Metrics(int pixelSize) override {
    const auto s = static_cast<float>(pixelSize);
    return {0.8f * s, s, 1.2f * s};
  }
  bool HasPicture(const std::string& file) override { return files.count(file) > 0; }

  std::set<std::string> files;
  long measured = 0;
};

}  // namespace nr::test
