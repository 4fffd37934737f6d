#pragma once
// One vertex where the assembled shapes repeat one: corners equal in position, normal and
// colour draw alike, so they are merged, and vertices no triangle uses are dropped. A lathe's
// pole repeats its point once per segment (a fifth of a small sphere's vertices);
// the rasteriser's vertex stage shades each index it is sent, and shares the work only between
// equal indices.

#include <vector>

#include "engine/math/math.h"
#include "engine/mesh/mesh_geometry.h"

namespace Engine {

// colors: one per vertex of geometry, merged along with it. Vertices come out in the order the
// triangles first use them, which keeps neighbours close for the vertex cache.
void WeldVertices(MeshGeometry& geometry, std::vector<Color32>& colors);

}  // namespace Engine
