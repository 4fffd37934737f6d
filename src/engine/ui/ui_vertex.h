#pragma once
// UIVertex: one vertex of a UI mesh, in the local space of the graphic's RectTransform (canvas
// units, the pivot at the origin). Normal and tangent default to the flat UI facing (toward the
// viewer, -Z) and are there for effects that want them; the renderer reads position, colour and uv0.

#include "engine/math/math.h"

namespace Engine {

struct UIVertex {
  Vector3 position{0.0f, 0.0f, 0.0f};
  Vector3 normal{0.0f, 0.0f, -1.0f};
  Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
  Color32 color{255, 255, 255, 255};
  Vector2 uv0{0.0f, 0.0f};
  Vector2 uv1{0.0f, 0.0f};

  friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

}  // namespace Engine
