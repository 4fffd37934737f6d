#pragma once
// MeshDescription: a mesh written as data, a list of primitive shapes each with its own
// placement and colour, which BuildMesh (engine/mesh/mesh_builder.h) merges into one vertex-coloured
// mesh. Templates hold one inline or name a resource file ("Meshes/Apple.mesh.json"); the JSON
// form is documented in docs/meshes.md and read by ParseMeshDescription
// (engine/mesh/mesh_description_parse.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/mesh/mesh_primitives.h"

namespace Engine {

enum class MeshShape { Box, Sphere, Ellipsoid, Capsule, Cylinder, Cone, Torus, Extrude, Lathe };

// The shape's name in descriptions ("box", "sphere" ...); std::nullopt for an unknown name.
std::optional<MeshShape> MeshShapeFromName(std::string_view name);
std::string_view MeshShapeName(MeshShape shape);

// One shape. Only the fields its shape uses matter; the defaults make a unit-sized shape.
struct MeshPart {
  MeshShape shape = MeshShape::Box;

  Vector3 size{1.0f};           // box: edge lengths
  Vector3 radii{0.5f};          // ellipsoid
  float radius = 0.5f;          // sphere, capsule, cylinder (bottom), cone, torus (to the tube's centre)
  float topRadius = 0.5f;       // cylinder; 0 makes a cone
  float height = 1.0f;          // capsule (total), cylinder, cone
  float tubeRadius = 0.2f;      // torus
  float depth = 0.2f;           // extrude
  int segments = 24;            // around the axis (torus: around the ring)
  int rings = 12;               // sphere and ellipsoid: pole to pole; capsule: per half sphere
  int tubeSegments = 12;        // torus: around the tube
  std::vector<Vector2> points;  // extrude: the (x, y) outline; lathe: the (radius, y) profile
  bool closedLoop = false;      // lathe
  bool caps = true;             // lathe
  float smoothAngle = kDefaultSmoothAngle;
  // Round shapes cut with their corners moved out (engine/mesh/mesh_primitives.h); set by the
  // coarser detail levels, never read from a description.
  bool straddle = false;

  Vector3 position{0.0f};
  Vector3 rotation{0.0f};  // Euler degrees, Z then X then Y
  Vector3 scale{1.0f};
  Color color = Color::white;
};

struct MeshDescription {
  std::string name;
  std::vector<MeshPart> parts;
};

}  // namespace Engine
