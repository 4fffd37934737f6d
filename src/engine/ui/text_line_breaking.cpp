#include "engine/ui/text_line_breaking.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

constexpr char32_t kZeroWidthSpace = U'\u200B';

constexpr std::
    array<char32_t, 34>
        kClosing{
            U',',      U'.',      U'!',      U'?',      U';',      U':',
            U')',      U']',      U'}',      U'%',      U'\u3001', U'\u3002',
            U'\uFF0C', U'\uFF0E', U'\uFF01', U'\uFF1F', U'\uFF1B', U'\uFF1A',  // 、。，．！？；：
            U'\uFF09', U'\u300D', U'\u300F', U'\u3011', U'\u300B', U'\u3009',
            U'\u3015', U'\uFF5D',  // ）」』】》〉〕｝
            U'\uFF3D', U'\u2019', U'\u201D', U'\u2026', U'\u30FC', U'\u00B7',
            U'\uFF05', U'\u3017',  // ］’”…ー·％〗
        };
constexpr std::array<char32_t, 16> kOpening{
    U'(',      U'[',      U'{',      U'\uFF08', U'\u300C', U'\u300E',
    U'\u3010', U'\u300A', U'\u3008', U'\u3014', U'\uFF5B',  // （「『【《〈〔｛
    U'\uFF3B', U'\u2018', U'\u201C', U'\u3016', U'\uFF04',  // ［‘“〖＄
};

}  // namespace

bool IsTextSpace(char32_t code) {
  return code == U' ' || code == U'\t' || code == U'\u3000';
}

bool IsCjkCharacter(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) ||  // radicals, CJK punctuation, kana, unified Han
         (code >= 0xAC00 && code <= 0xD7AF) ||  // Hangul syllables
         (code >= 0xF900 && code <= 0xFAFF) ||  // compatibility ideographs
         (code >= 0xFF00 && code <= 0xFFEF) ||  // fullwidth and halfwidth forms
         (code >= 0x20000 && code <= 0x3FFFF);  // the supplementary ideographic planes
}

bool IsClosingPunctuation(char32_t code) {
  return std::find(kClosing.begin(), kClosing.end(), code) != kClosing.end();
}

bool IsOpeningPunctuation(char32_t code) {
  return std::find(kOpening.begin(), kOpening.end(), code) != kOpening.end();
}

bool CanBreakBetween(char32_t previous, char32_t next) {
  // A run of spaces stays at the end of its line; the break comes after the last one.
  if (IsTextSpace(next)) return false;
  if (IsTextSpace(previous) || previous == kZeroWidthSpace) return true;
  if (IsClosingPunctuation(next) || IsOpeningPunctuation(previous)) return false;
  return IsCjkCharacter(previous) || IsCjkCharacter(next);
}

}  // namespace Engine
