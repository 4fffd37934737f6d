#pragma once
// ClipImageByMoveVert: moves the four corners of a simple image's quad by fixed offsets (a
// slanted or tapered banner without a sprite of its own). Only a simple image has the one quad it
// needs; anything else is logged and left alone.

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/ui/text_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

namespace TavUI {

// The message for an effect that needs a simple image's single quad.
inline constexpr const char* kSimpleImageOnly = "这个组件只能用在simple的image上";

class ClipImageByMoveVert final : public Engine::TextMeshEffect {
  ENGINE_COMPONENT(ClipImageByMoveVert)

 public:
  static void Describe(Engine::ComponentDescriptor<ClipImageByMoveVert>& d) {
    d.Field("LT", &ClipImageByMoveVert::LT)
        .Field("LB", &ClipImageByMoveVert::LB)
        .Field("RT", &ClipImageByMoveVert::RT)
        .Field("RB", &ClipImageByMoveVert::RB);
  }

  Engine::Vector2 LT{0.0f, 0.0f};
  Engine::Vector2 LB{0.0f, 0.0f};
  Engine::Vector2 RT{0.0f, 0.0f};
  Engine::Vector2 RB{0.0f, 0.0f};

  void ModifyMesh(Engine::VertexHelper& vertices) override;

 private:
  std::vector<Engine::UIVertex> stream_;
};

}  // namespace TavUI
