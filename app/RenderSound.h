#pragma once
// `--render-sound NAME --out FILE.wav`: a score (assets/sound/music/NAME.score)
// or an effect recipe (assets/sound/effects/NAME.sfx) rendered to a WAV
// file for listening; NAME `all` writes every one into the folder --out.

#include "app/AppOptions.h"

namespace nr {

// The exit code: 0 written, 1 a file could not be read, parsed or written.
int RenderSound(const AppOptions& options);

}  // namespace nr
