/*
 * Takes the mesh apart into a plain triangle list, moves its corners and puts it back.
 */
#include "ui/effects/clip_image_by_move_vert.h"

#include "engine/log.h"
#include "engine/ui/vertex_helper.h"

namespace TavUI {

void ClipImageByMoveVert::ModifyMesh(Engine::VertexHelper& vertices) {
  if (!IsActiveAndEnabled()) return;
  vertices.GetUIVertexStream(stream_);
  if (stream_.size() != 6) {
    Engine::Log::Error(kSimpleImageOnly);
    return;
  }
  // The quad's two triangles: 0 and 5 bottom-left, 1 top-left, 2 and 3 top-right, 4 bottom-right.
  auto shift = [&](int index, Engine::Vector2 by) {
    stream_[static_cast<size_t>(index)].position += Engine::Vector3(by, 0.0f);
  };
  // Both copies of a shared corner must move by the same offset, or the quad splits along its
  // diagonal. UVs stay, so the picture stretches with the shape.
  shift(0, LB);
  shift(5, LB);
  shift(1, LT);
  shift(2, RT);
  shift(3, RT);
  shift(4, RB);
  vertices.Clear();
  vertices.AddUIVertexTriangleStream(stream_);
}

}  // namespace TavUI
