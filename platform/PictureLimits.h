#pragma once
// A picture file is looked at before it is decoded: its header says its
// width and height, and one past the content limits (platform/ContentLimits.h)
// is refused with a message, so a small file that would decode to gigabytes
// never reaches the decoder. The game's pictures are PNG and WebP (the build
// turns its SVG art into them); any other kind of file is refused too.

#include <cstdint>
#include <string>
#include <string_view>

namespace nr {

struct PictureSize {
  uint32_t w = 0, h = 0;
};

// The size a PNG or WebP file's header gives; false (with *why) when the
// bytes are neither or are cut short.
bool PictureSizeOf(std::string_view header, PictureSize* size, std::string* why);
// Whether the file at `path` may be decoded; false (with *why) when it
// cannot be read, is not PNG or WebP, or is larger than the limits.
bool PictureWithinLimits(const std::string& path, std::string* why);

}  // namespace nr
