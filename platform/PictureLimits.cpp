/*
 * Judges a picture by its first bytes, without decoding it. PictureWithinLimits reads the start of
 * the file, PictureSizeOf recognises the format there and takes out width and height, and the
 * result is held against the content limits. Whichever step refuses leaves its reason in *why,
 * worded as the rest of a sentence.
 */
#include "platform/PictureLimits.h"

#include <cstring>

#include "platform/ContentLimits.h"
#include "platform/ReadFile.h"

namespace nr {

namespace {
uint32_t BigEndian32(const unsigned char* p) {
  // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would
  // overflow at << 24.
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
uint32_t Little16(const unsigned char* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8; }
uint32_t Little24(const unsigned char* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16; }
// Must stay at 30 or more: the WebP branch reads up to b[29].
constexpr size_t kHeaderBytes = 32;
}  // namespace

bool PictureSizeOf(std::string_view header, PictureSize* size, std::string* why) {
  const auto* b = reinterpret_cast<const unsigned char*>(header.data());
  const size_t n = header.size();
  // PNG: the signature, then the IHDR chunk with width and height.
  if (n >= 24 && std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(b + 12, "IHDR", 4) == 0) {
    *size = {BigEndian32(b + 16), BigEndian32(b + 20)};
    return true;
  }
  // WebP: a RIFF file whose first chunk is lossy (VP8), lossless (VP8L) or extended (VP8X).
  if (n >= 30 && std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WEBP", 4) == 0) {
    // Each side is 14 bits with two scaling bits above them, which the mask drops: 0x4280 becomes
    // 0x0280, 640 pixels.
    if (std::memcmp(b + 12, "VP8 ", 4) == 0 && b[23] == 0x9d && b[24] == 0x01 && b[25] == 0x2a) {
      *size = {Little16(b + 26) & 0x3fff, Little16(b + 28) & 0x3fff};
      return true;
    }
    if (std::memcmp(b + 12, "VP8L", 4) == 0 && b[20] == 0x2f) {
      // Two 14-bit fields, each holding the side less one: 639 in the low field means a width of
      // 640.
      const uint32_t bits = uint32_t{b[21]} | uint32_t{b[22]} << 8 | uint32_t{b[23]} << 16 | uint32_t{b[24]} << 24;
      *size = {(bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1};
      return true;
    }
    if (std::memcmp(b + 12, "VP8X", 4) == 0) {
      *size = {Little24(b + 24) + 1, Little24(b + 27) + 1};
      return true;
    }
    *why = "is a WebP file of a kind the game does not read";
    return false;
  }
  *why = n < 24 ? "is too short to be a picture" : "is neither a PNG nor a WebP file";
  return false;
}

bool PictureWithinLimits(const std::string& path, std::string* why) {
  std::string header;
  if (!ReadFileStart(path, kHeaderBytes, &header)) {
    *why = "cannot be opened";
    return false;
  }
  PictureSize size;
  if (!PictureSizeOf(header, &size, why)) return false;
  // The product is taken in 64 bits, since 65536 x 65536 would wrap to 0 in 32.
  if (size.w == 0 || size.h == 0 || size.w > kMaxPictureSide || size.h > kMaxPictureSide ||
      uint64_t{size.w} * size.h > kMaxPicturePixels) {
    *why = "is " + std::to_string(size.w) + " x " + std::to_string(size.h) + " pixels; a picture may be at most " +
           std::to_string(kMaxPictureSide) + " pixels on a side and " + std::to_string(kMaxPicturePixels) +
           " pixels in all";
    return false;
  }
  return true;
}

}  // namespace nr
