#pragma once
// Where a line of text may break, by the rules of its script:
// - Latin, Cyrillic and Hangul break at spaces only (Korean is written with
//   spaces between words, and a word is kept whole);
// - between Chinese and Japanese characters a line may break anywhere,
//   except inside a word written in katakana (with its prolonged sound
//   mark ー), before closing punctuation and small kana (）」』】、。，．！？ー
//   ぁぃぅぇぉっゃゅょゎ …), after opening punctuation (（「『【 …), and
//   between a number and the counter that follows it (3枚).
// Hard line breaks ('\n') are the caller's: a paragraph here has none.

#include <cstdint>
#include <string_view>
#include <vector>

namespace nr {

struct CodePoint {
  char32_t value = 0;
  uint32_t offset = 0;  // byte offset in the text
};

// The code points of a UTF-8 text; a malformed byte stands for itself.
std::vector<CodePoint> DecodeUtf8(std::string_view text);

// A space that a line may break after (and that a line end drops).
bool IsBreakingSpace(char32_t c);
// A mark that belongs to the character before it (a combining accent, a
// kana voicing mark, a variation selector, a joiner): never broken from it.
bool JoinsPrevious(char32_t c);

// Whether a line may break between cp[i - 1] and cp[i] (for 0 < i < size):
// after a run of spaces, or between two characters by the rules above.
bool MayBreakBefore(const std::vector<CodePoint>& cp, size_t i);

}  // namespace nr
