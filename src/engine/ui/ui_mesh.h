#pragma once
// UiMesh: the finished geometry of one graphic, an indexed triangle list in the graphic's local
// space. What VertexHelper::FillMesh writes and what the canvas batches read.

#include <cstdint>
#include <vector>

#include "engine/ui/ui_vertex.h"

namespace Engine {

struct UiMesh {
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle, each < vertices.size()

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool Empty() const { return indices.empty(); }
};

}  // namespace Engine
