#pragma once
// InputCaret: the bar an InputField draws where typing goes. It lives on a child object ("Caret")
// of the Text it marks and fills that text's rect, so it draws over the text and is clipped by
// the same masks; it is never a raycast target. The InputField drives it (where, how wide, which
// colour, shown or not); on its own it only draws.
//
// Placement: the bar stands after the characterIndex-th displayed character of the text (0:
// before the first), at that character's pen position, and spans its line's box (the font's line
// height, from the ascender down). After a line break it starts the next line; where wrapping
// split a line, an index at the split goes to the start of the lower line. An empty text puts it
// where the text's alignment would start a line. The index counts code points, which are the
// displayed characters of a text without rich text and carriage returns (what a field shows).

#include "engine/object/component_registry.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Text;

class InputCaret : public Graphic {
  ENGINE_COMPONENT(InputCaret)

 public:
  // Fields: Graphic's.
  static void Describe(ComponentDescriptor<InputCaret>& d);

  InputCaret();
  InputCaret(const InputCaret& other) = default;

  // The caret on text's child "Caret", made there (stretched over the text, hidden) when absent.
  static InputCaret* FindOrCreate(Text& text);

  // The Text on the parent object, which the caret marks; null when there is none.
  Text* MarkedText() const;

  // --- Driven by the field (each rebuilds the mesh only when the value changes) ---
  bool IsShown() const { return shown_; }
  // Hidden, the caret has an empty mesh.
  void SetShown(bool shown);
  int CharacterIndex() const { return characterIndex_; }
  // Clamped to the text's characters when the mesh is built.
  void SetCharacterIndex(int index);
  // Canvas units, from the pen position rightwards.
  float Width() const { return width_; }
  void SetWidth(float width);

 protected:
  void OnPopulateMesh(VertexHelper& vertices) override;

 private:
  bool shown_ = false;
  int characterIndex_ = 0;
  float width_ = 2.0f;
};

}  // namespace Engine
