#pragma once
// CharacterLimit: shows only the first maxCharacters visible glyphs of the text on its object
// (a typewriter reveal steps it up; a fixed limit cuts long names). Spaces and line breaks are
// not glyphs, so they never count. Negative: no limit.
//
// It works wherever it sits among the effects: before them it cuts the text's quads; after
// them it cuts each copy the effects appended (they append whole blocks of the text's quads,
// see engine/ui/text_mesh_effect.h) so shadows and outlines go with their glyphs.
//
// Field: "maxCharacters" (default -1).

#include "engine/object/component_registry.h"
#include "engine/ui/text_mesh_effect.h"

namespace Engine {

class CharacterLimit : public TextMeshEffect {
  ENGINE_COMPONENT(CharacterLimit)

 public:
  static void Describe(ComponentDescriptor<CharacterLimit>& d);

  CharacterLimit() = default;
  CharacterLimit(const CharacterLimit&) = default;

  int MaxCharacters() const { return maxCharacters_; }
  void SetMaxCharacters(int count);

  void ModifyMesh(VertexHelper& mesh) override;

 private:
  int maxCharacters_ = -1;
};

}  // namespace Engine
