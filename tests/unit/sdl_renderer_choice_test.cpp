// Which renderer draws the window, and why.

#include <gtest/gtest.h>

#include "platform/sdl/RendererChoice.h"

namespace nr::sdl {
namespace {

// Runs the renderer choice over a table of wishes and display facts, then checks the parsing of
// the command-line names. An explicit wish wins over the facts in both directions, while Auto
// weighs them and can pick software even where a render node is present.
TEST(SdlRendererChoice, SoftwareWhereThereIsNoGpuAndTheCommandLineDecidesFirst) {
  struct Case {
    RendererKind wanted;
    DisplayFacts facts;
    bool software;
    const char* why;
  };
  const DisplayFacts gpu{"x11", "/dev/dri/renderD128", true, false};
  const DisplayFacts noGpu{"x11", "", true, false};
  const DisplayFacts phone{"android", "", false, false};
  const Case cases[] = {
      {RendererKind::Auto, gpu, false, "renderD128"},
      {RendererKind::Auto, noGpu, true, "no GPU render node"},
      {RendererKind::Auto, phone, false, "its GPU"},
      {RendererKind::Auto, {"offscreen", "/dev/dri/renderD128", true, false}, true, "offscreen"},
      {RendererKind::Auto, {"x11", "/dev/dri/renderD128", true, true}, true, "LIBGL_ALWAYS_SOFTWARE"},
      {RendererKind::Software, gpu, true, "command line"},
      {RendererKind::Accelerated, noGpu, false, "command line"},
  };
  // Each expected reason is only a fragment searched for in the full text, so the wording around
  // it may change freely.
  for (const Case& c : cases) {
    const RendererDecision d = ChooseRenderer(c.wanted, c.facts);
    SCOPED_TRACE(c.why);
    EXPECT_EQ(d.software, c.software);
    EXPECT_NE(d.why.find(c.why), std::string::npos) << d.why;
  }
  RendererKind kind = RendererKind::Auto;
  EXPECT_TRUE(ParseRendererKind("software", &kind));
  EXPECT_EQ(kind, RendererKind::Software);
  // An unknown name is reported by the return value, so callers must check it.
  EXPECT_FALSE(ParseRendererKind("opengl", &kind));
}

}  // namespace
}  // namespace nr::sdl
