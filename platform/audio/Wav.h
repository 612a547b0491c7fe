#pragma once
// A mono 16-bit WAV file of samples in -1 .. 1: what the sound renderer
// writes for listening.

#include <string>
#include <vector>

namespace nr::audio {

bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate, std::string* error);

}  // namespace nr::audio
