#pragma once
// How much content a scene may hand the engine. A modded scene, text or
// picture past these is refused with a message that names it, instead of
// freezing the game in text layout or exhausting memory in a decoder. The
// game's own content stays far below them (2400 elements in all its scenes,
// texts of at most a few hundred bytes, pictures of at most 1080 x 1920).

#include <cstddef>
#include <cstdint>

namespace nr {

// Elements in one scene, all its included files together.
inline constexpr size_t kMaxElementsPerScene = 20000;
// Levels of parents above an element.
inline constexpr int kMaxSceneDepth = 200;
// Bytes of one text: a text file's entry, an element's literal, a picture's label.
inline constexpr size_t kMaxTextBytes = 4096;
// A picture file's width and height, each, and the pixels it decodes to.
inline constexpr uint32_t kMaxPictureSide = 4096;
inline constexpr uint64_t kMaxPicturePixels = uint64_t{2160} * 3840;

}  // namespace nr
