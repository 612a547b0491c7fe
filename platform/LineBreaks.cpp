#include "platform/LineBreaks.h"

#include <algorithm>
#include <iterator>

namespace nr {
namespace {

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// A character of a Chinese or Japanese text: ideographs, kana, their
// punctuation and full-width forms. A line may break on either side of one,
// unless a rule below forbids it.
bool IsCjk(char32_t c) {
  return In(c, 0x2E80, 0x2FDF)        // radicals
         || In(c, 0x3000, 0x303F)     // CJK symbols and punctuation
         || In(c, 0x3040, 0x30FF)     // hiragana, katakana
         || In(c, 0x3100, 0x312F)     // bopomofo
         || In(c, 0x31F0, 0x31FF)     // small katakana for Ainu
         || In(c, 0x3200, 0x33FF)     // enclosed letters, compatibility
         || In(c, 0x3400, 0x4DBF)     // ideographs, extension A
         || In(c, 0x4E00, 0x9FFF)     // ideographs
         || In(c, 0xF900, 0xFAFF)     // compatibility ideographs
         || In(c, 0xFE30, 0xFE4F)     // vertical and compatibility forms
         || In(c, 0xFF00, 0xFFEF)     // full-width and half-width forms
         || In(c, 0x20000, 0x3FFFF);  // ideographs, extensions B and later
}

// A word written in katakana holds together: katakana, the prolonged sound
// mark ー, the iteration marks ヽヾ, and half-width katakana.
bool IsKatakana(char32_t c) {
  return (In(c, 0x30A1, 0x30FF) && c != 0x30FB)  // not the middle dot ・
         || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F);
}

// Never at the start of a line (sorted, for a binary search).
constexpr char32_t kClosing[] = {
    U'!',      U'"',      U'%',      U'\'',     U')',      U',',      U'.',      U':',      U';',      U'?',
    U']',      U'}',      U'\u00B0', U'\u00BB', U'\u2010', U'\u2019', U'\u201D', U'\u2025', U'\u2026', U'\u2030',
    U'\u2103', U'\u3001', U'\u3002', U'\u3005', U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015',
    U'\u3017', U'\u3019', U'\u301B', U'\u301C', U'\u301E', U'\u301F', U'\u303B', U'\u3041', U'\u3043', U'\u3045',
    U'\u3047', U'\u3049', U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u308E', U'\u3095', U'\u3096', U'\u309D',
    U'\u309E', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9', U'\u30C3', U'\u30E3', U'\u30E5', U'\u30E7',
    U'\u30EE', U'\u30F5', U'\u30F6', U'\u30FB', U'\u30FC', U'\u30FD', U'\u30FE', U'\uFF01', U'\uFF05', U'\uFF09',
    U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\uFF5E', U'\uFF60', U'\uFF61',
    U'\uFF63', U'\uFF64', U'\uFF65', U'\uFF70',
};
// Never at the end of a line.
constexpr char32_t kOpening[] = {
    U'"',      U'\'',     U'(',      U'[',      U'{',      U'\u00AB', U'\u2018', U'\u201C',
    U'\u3008', U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014', U'\u3016', U'\u3018',
    U'\u301A', U'\u301D', U'\uFF08', U'\uFF3B', U'\uFF5B', U'\uFF5F', U'\uFF62',
};

static_assert(std::is_sorted(std::begin(kClosing), std::end(kClosing)));
static_assert(std::is_sorted(std::begin(kOpening), std::end(kOpening)));

template <size_t N>
bool Listed(const char32_t (&list)[N], char32_t c) {
  return std::binary_search(std::begin(list), std::end(list), c);
}
bool IsClosing(char32_t c) { return Listed(kClosing, c); }
bool IsOpening(char32_t c) { return Listed(kOpening, c); }
bool IsDigit(char32_t c) { return In(c, U'0', U'9') || In(c, 0xFF10, 0xFF19); }

}  // namespace

std::vector<CodePoint> DecodeUtf8(std::string_view text) {
  std::vector<CodePoint> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t c = b;
    bool ok = len > 0 && i + len <= text.size();
    if (ok && len > 1) {
      c = b & (0x7F >> len);
      for (size_t k = 1; k < len && ok; ++k) {
        const auto t = static_cast<unsigned char>(text[i + k]);
        ok = (t & 0xC0) == 0x80;
        c = c << 6 | (t & 0x3F);
      }
    }
    if (!ok) c = b;
    out.push_back({c, static_cast<uint32_t>(i)});
    i += ok ? len : 1;
  }
  return out;
}

bool IsBreakingSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x1680 || (In(c, 0x2000, 0x200B) && c != 0x2007) || c == 0x205F || c == 0x3000;
}

bool JoinsPrevious(char32_t c) {
  return In(c, 0x0300, 0x036F) || In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x200C, 0x200D) ||
         In(c, 0x20D0, 0x20FF) || In(c, 0x3099, 0x309A) || In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F) ||
         In(c, 0xE0100, 0xE01EF);
}

bool MayBreakBefore(const std::vector<CodePoint>& cp, size_t i) {
  if (i == 0 || i >= cp.size()) return false;
  const char32_t a = cp[i - 1].value, b = cp[i].value;
  if (IsBreakingSpace(b) || JoinsPrevious(b)) return false;  // a line breaks after its spaces
  if (IsBreakingSpace(a)) return true;
  if (IsClosing(b) || IsOpening(a)) return false;
  if (IsKatakana(a) && IsKatakana(b)) return false;
  if (IsDigit(a) && IsCjk(b)) return false;
  return IsCjk(a) || IsCjk(b);
}

}  // namespace nr
