#pragma once
// Rich-text markup of UI texts: the tags a text may carry and the characters they style.
//
//   <b>bold</b>  <i>italic</i>  <size=30>big</size>
//   <color=#FF8800>orange</color>  <color=#FF880080>half see-through</color>  <color=red>red</color>
//
// Tag names and colour names ignore letter case (<COLOR=RED> works); a colour value may be
// quoted. Named colours: aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey (gray),
// lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver, teal, white,
// yellow. A tag only counts when it is complete and closed by its closing tag, properly nested;
// anything else (an unclosed <b>, a stray </color>, <color=nonsense>, an unknown tag) is shown
// as the literal text it is, so a typo never swallows part of a sentence.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color32> color;  // from the innermost enclosing <color>
  bool bold = false;
  bool italic = false;
  int size = 0;  // from the innermost <size>; 0: the text's own size
};

// The characters with the tags applied and removed.
std::vector<StyledCharacter> ParseRichText(std::u32string_view text);
// The characters as they stand, unstyled (rich text off).
std::vector<StyledCharacter> PlainCharacters(std::u32string_view text);
// "#RRGGBB", "#RRGGBBAA" or a colour name, any letter case; nullopt for anything else.
std::optional<Color32> ParseRichTextColor(std::string_view value);

}  // namespace Engine
