#pragma once
// Where a line of UI text may wrap: the character classes the layout breaks by. Latin words
// wrap at spaces; CJK text has no spaces and wraps between any two characters, except that
// closing punctuation must not start a line and opening punctuation must not end one.

namespace Engine {

// Blanks that take up width but no glyph and that a line may wrap after.
bool IsTextSpace(char32_t code);
// Han, kana, Hangul, CJK punctuation and fullwidth forms.
bool IsCjkCharacter(char32_t code);
// Punctuation that belongs to the end of what precedes it ("，。！？）」" and ",.!?;:)").
bool IsClosingPunctuation(char32_t code);
// Punctuation that belongs to the start of what follows it ("（「《" and "([{").
bool IsOpeningPunctuation(char32_t code);
// Whether a line may wrap between previous and next.
bool CanBreakBetween(char32_t previous, char32_t next);

}  // namespace Engine
