/*
 * Replaces the quad of a simple image with a six-sided shape built from eight vertices. ModifyMesh
 * reads the quad into stream_, takes its lower and upper corners for both position and texture
 * coordinates, then clears the helper and writes two quads that meet along a slanted seam. Any
 * other vertex count is logged and left before the clear.
 */
#include "ui/effects/soul_stone_clip_effect.h"

#include <array>

#include "engine/log.h"
#include "engine/ui/vertex_helper.h"
#include "ui/effects/clip_image_by_move_vert.h"

namespace TavUI {

void SoulStoneClipEffect::ModifyMesh(Engine::VertexHelper& vertices) {
  if (!IsActiveAndEnabled()) return;
  vertices.GetUIVertexStream(stream_);
  if (stream_.size() != 6) {
    Engine::Log::Error(kSimpleImageOnly);
    return;
  }
  const Engine::Vector2 min(stream_[0].position);
  const Engine::Vector2 max(stream_[2].position);
  const Engine::Vector2 size = max - min;
  const Engine::Vector2 uvMin = stream_[0].uv0;
  const Engine::Vector2 uvMax = stream_[2].uv0;
  const float hu = (uvMax.x - uvMin.x) / half;
  const float hv = (uvMax.y - uvMin.y) / half;
  const Engine::Vector2 centre = (uvMin + uvMax) / half;
  const Engine::Color32 colour = stream_[0].color;
  struct Corner {
    Engine::Vector2 position;  // fractions of the size from min
    Engine::Vector2 uv;        // fractions of the half extents from the centre
  };
  // Both columns name the same point: uv = 2 * position - 1. With min.x 10, width 100 and u from 0
  // to 1, sort gives x = 35 and u = 0.5 - 0.5 * 0.5 = 0.25. Change a position and its uv must
  // follow, or the picture shears.
  static constexpr std::array<Corner, 8> kCorners{{{{0.0f, sort}, {-1.0f, -0.5f}},
                                                   {{0.0f, 1.0f}, {-1.0f, 1.0f}},
                                                   {{longer, 1.0f}, {0.5f, 1.0f}},
                                                   {{sort, 0.0f}, {-0.5f, -1.0f}},
                                                   {{longer, 1.0f}, {0.5f, 1.0f}},
                                                   {{1.0f, longer}, {1.0f, 0.5f}},
                                                   {{1.0f, 0.0f}, {1.0f, -1.0f}},
                                                   {{sort, 0.0f}, {-0.5f, -1.0f}}}};
  vertices.Clear();
  for (const Corner& corner : kCorners) {
    const Engine::Vector2 position = min + corner.position * size;
    vertices.AddVert({position.x, position.y, 0.0f}, colour, centre + corner.uv * Engine::Vector2(hu, hv));
  }
  vertices.AddTriangle(0, 1, 2);
  vertices.AddTriangle(2, 3, 0);
  vertices.AddTriangle(4, 5, 6);
  vertices.AddTriangle(6, 7, 4);
}

}  // namespace TavUI
