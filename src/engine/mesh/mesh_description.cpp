/*
 * Links the MeshShape values to the names used in descriptions and log lines, with one table
 * searched in both directions.
 */
#include "engine/mesh/mesh_description.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

// Star and heart are absent because the parser builds them as Extrude, so MeshShapeName gives
// "extrude" for them.
constexpr std::array<std::pair<std::string_view, MeshShape>, 9> kShapeNames{{
    {"box", MeshShape::Box},
    {"sphere", MeshShape::Sphere},
    {"ellipsoid", MeshShape::Ellipsoid},
    {"capsule", MeshShape::Capsule},
    {"cylinder", MeshShape::Cylinder},
    {"cone", MeshShape::Cone},
    {"torus", MeshShape::Torus},
    {"extrude", MeshShape::Extrude},
    {"lathe", MeshShape::Lathe},
}};

}  // namespace

std::optional<MeshShape> MeshShapeFromName(std::string_view name) {
  for (const auto& [text, shape] : kShapeNames)
    if (text == name) return shape;
  return std::nullopt;
}

std::string_view MeshShapeName(MeshShape shape) {
  for (const auto& [text, value] : kShapeNames)
    if (value == shape) return text;
  return "unknown";
}

}  // namespace Engine
