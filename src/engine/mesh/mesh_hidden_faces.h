#pragma once
// Faces that no viewer outside a mesh can see. Objects built from overlapping parts (lobes round
// a core, fins along a body, a stalk sunk into a fruit) carry the insides of their shapes, and
// the rasteriser sets up and tests each of those triangles as if it showed.
//
// A triangle is hidden when all three of its corners lie inside another part's closed surface by
// more than a margin. The region behind every face of a closed surface (its kernel: all of it
// for a convex part, nothing for a torus) is convex and lies inside the surface, so a triangle
// with its corners there lies wholly inside, and the opaque surface covers it from every side.
// Surfaces are judged by the triangles they were built with, never by their ideal shape: a
// facet cuts inside a curved surface, and whatever sits between the two shows. A part open
// anywhere (a patch, a dome) encloses nothing and hides nothing.
//
// Through a see-through material the insides would show: the renderer draws those materials
// with the full mesh, which keeps every face.

#include <vector>

#include "engine/mesh/mesh_geometry.h"

namespace Engine {

// Removes from each part the triangles hidden inside another part; `margin` is the depth (in
// the parts' units) a corner must lie inside. Vertices stay, unused ones included.
void DropHiddenTriangles(std::vector<MeshGeometry>& parts, float margin);

}  // namespace Engine
