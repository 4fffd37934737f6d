#pragma once
// Turns a MeshDescription into a Mesh: every part's shape is generated, placed by its position,
// rotation and scale, coloured, and merged into one mesh with normals and vertex colours (no
// texture coordinates). A part that cannot be built is left out with a log line.
//
// The mesh comes with coarser detail levels (Mesh::DetailLevels) for small sizes on screen, made
// from the same description with fewer segments where the outline allows (engine/mesh/mesh_detail.h).

#include <memory>

#include "engine/mesh/mesh.h"
#include "engine/mesh/mesh_description.h"
#include "engine/mesh/mesh_geometry.h"

namespace Engine {

// Above this a described mesh is logged as too heavy for a game object (it is still built).
inline constexpr int kTriangleBudget = 10000;

// The part's shape at the origin, before its placement.
MeshGeometry BuildPartGeometry(const MeshPart& part);
// Never null: an empty description gives an empty mesh (logged).
std::shared_ptr<Mesh> BuildMesh(const MeshDescription& description);

}  // namespace Engine
