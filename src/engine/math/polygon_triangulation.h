#pragma once
// Splits a simple polygon (no self-crossings, holes or repeated points) into triangles by ear
// clipping. Either winding is accepted.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

// Twice the signed area: positive when the points run counter-clockwise (x right, y up).
float SignedDoubleArea(std::span<const Vector2> polygon);

// Indices into polygon, three a triangle, each triangle counter-clockwise; empty when the polygon
// has no area or crosses itself (no ear can be cut).
std::optional<std::vector<std::uint32_t>> TriangulatePolygon(std::span<const Vector2> polygon);

}  // namespace Engine
