#pragma once
// What one camera draws in a frame, in order: the headless half of the renderer, so the choice
// and order of draws can be tested without a GPU.
//
// Order: by material render queue; inside the opaque queues front to back (so the depth test
// rejects hidden pixels early), inside the transparent ones by renderer sorting layer and
// sortingOrder, then back to front (so blending composes correctly). Ties keep the renderers' enabling order.
//
// A mesh with detail levels (Mesh::DetailLevels) is drawn at the coarsest level that serves its
// size on screen, measured at the nearest point of its bounds.

#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class MeshRenderer;

struct DrawItem {
  const MeshRenderer* renderer = nullptr;
  std::shared_ptr<Mesh> mesh;  // the detail level chosen for the renderer's mesh
  std::shared_ptr<Material> material;
  Matrix4 model{1.0f};
  // Depth of the renderer's bounds centre along the camera's view.
  float viewDepth = 0.0f;
};

// The enabled renderers of the current runtime that the camera sees: its culling mask holds the
// object's layer, the bounds come within the layer's cull distance and lie at least partly in
// front of the camera, and there is a mesh with triangles and a material (a null material slot
// is skipped).
std::vector<DrawItem> CollectDrawItems(const Camera& camera);

}  // namespace Engine
