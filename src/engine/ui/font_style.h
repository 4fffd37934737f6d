#pragma once
// FontStyle: the weight and slant a text asks for. A face that lacks the style gets it
// synthesised (an emboldened or slanted outline), so every font offers all four.

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

constexpr bool IsBold(FontStyle style) {
  return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}
constexpr bool IsItalic(FontStyle style) {
  return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}
constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
  return bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold)
              : (italic ? FontStyle::Italic : FontStyle::Normal);
}

}  // namespace Engine
