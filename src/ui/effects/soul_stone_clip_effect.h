#pragma once
// SoulStoneClipEffect: draws a simple image as a gem, its top-right and bottom-left corners cut
// off (a quarter of each side), the picture's coordinates cut alike.

#include <vector>

#include "engine/object/component_registry.h"
#include "engine/ui/text_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

namespace TavUI {

class SoulStoneClipEffect final : public Engine::TextMeshEffect {
  ENGINE_COMPONENT(SoulStoneClipEffect)

 public:
  static void Describe(Engine::ComponentDescriptor<SoulStoneClipEffect>&) {}

  static constexpr float half = 2.0f;
  static constexpr float sort = 0.25f;
  static constexpr float longer = 0.75f;

  void ModifyMesh(Engine::VertexHelper& vertices) override;

 private:
  std::vector<Engine::UIVertex> stream_;
};

}  // namespace TavUI
