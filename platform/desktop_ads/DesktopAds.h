#pragma once
// The local ad provider of the desktop and the browser, where no ad network
// exists.
//
// A load completes, or fails, a short while after the request; a banner is a
// strip at the top or bottom of the canvas; a rewarded video is a full-screen
// overlay with a countdown and a close button, which grants the reward only
// when the countdown has run out and closes on its own a moment after that;
// an interstitial is a full-screen overlay that the close button (or a few
// seconds) takes away. How it answers is a setting (NR_ADS_BEHAVIOUR at build
// time, `--ads` on the command line, the runner's `ads` command):
//   load  every request loads after AdsTiming::loadSeconds;
//   fail  every request fails after the same delay, with an error text;
//   none  no ads at all: requests are taken and never answered.
//
// The provider switches its layer's shown flags and writes the countdown
// straight into the scene's tree, as the engine's own operations do.

#include <memory>

#include "platform/AdProvider.h"

namespace nr {

std::unique_ptr<AdProvider> MakeDesktopAds(AdsBehaviour behaviour, AdsTiming timing = {});

}  // namespace nr
