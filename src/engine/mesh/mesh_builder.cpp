#include "engine/mesh/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log.h"
#include "engine/mesh/mesh_detail.h"
#include "engine/mesh/mesh_hidden_faces.h"
#include "engine/mesh/mesh_weld.h"

namespace Engine {

MeshGeometry BuildPartGeometry(const MeshPart& part) {
  switch (part.shape) {
    case MeshShape::Box:
      return MakeBox(part.size);
    case MeshShape::Sphere:
      return MakeSphere(part.radius, part.segments, part.rings, part.straddle);
    case MeshShape::Ellipsoid:
      return MakeEllipsoid(part.radii, part.segments, part.rings, part.straddle);
    case MeshShape::Capsule:
      return MakeCapsule(part.radius, part.height, part.segments, part.rings, part.straddle);
    case MeshShape::Cylinder:
      return MakeCylinder(part.radius, part.topRadius, part.height, part.segments, part.straddle);
    case MeshShape::Cone:
      return MakeCone(part.radius, part.height, part.segments, part.straddle);
    case MeshShape::Torus:
      return MakeTorus(part.radius, part.tubeRadius, part.segments, part.tubeSegments, part.straddle);
    case MeshShape::Extrude:
      return MakeExtrusion(part.points, part.depth, part.smoothAngle);
    case MeshShape::Lathe:
      return MakeLathe(part.points,
                       {part.segments, part.smoothAngle, part.closedLoop, part.caps, part.straddle});
  }
  return {};
}

namespace {

// How the parts become one mesh. The full mesh keeps every face and vertex as generated: the
// colliders build their hulls from it. The coarser levels are only ever drawn, and drop what
// draws nothing: faces hidden inside other parts, and repeated vertices.
struct Assembly {
  bool logProblems = true;
  bool trim = false;
  float hiddenMargin = 0.0f;  // how deep inside another part a hidden face lies (mesh units)
};

std::shared_ptr<Mesh> BuildMerged(const MeshDescription& description, const Assembly& assembly) {
  const bool logProblems = assembly.logProblems;
  auto mesh = std::make_shared<Mesh>(description.name);
  if (description.parts.empty()) {
    if (logProblems)
      Log::Warning("[Mesh] description '{}' has no parts; the mesh is empty", description.name);
    return mesh;
  }
  std::vector<MeshGeometry> placed;
  std::vector<Color32> partColors;
  for (std::size_t index = 0; index < description.parts.size(); ++index) {
    const MeshPart& part = description.parts[index];
    if (part.scale.x == 0.0f || part.scale.y == 0.0f || part.scale.z == 0.0f) {
      // A flattened part has no normals to speak of; leaving it out draws the same picture.
      if (logProblems)
        Log::Warning("[Mesh] '{}' part {} ({}) has a zero scale; left out", description.name, index,
                     MeshShapeName(part.shape));
      continue;
    }
    const MeshGeometry geometry = BuildPartGeometry(part);
    if (geometry.TriangleCount() == 0) {
      if (logProblems)
        Log::Warning("[Mesh] '{}' part {} ({}) came out empty; left out", description.name, index,
                     MeshShapeName(part.shape));
      continue;
    }
    const Matrix4 placement = glm::translate(Matrix4(1.0f), part.position) *
                              glm::mat4_cast(QuaternionEuler(part.rotation)) *
                              glm::scale(Matrix4(1.0f), part.scale);
    placed.emplace_back().Append(geometry, placement);
    partColors.push_back(Color32::FromColor(part.color));
  }
  if (assembly.trim) DropHiddenTriangles(placed, assembly.hiddenMargin);
  MeshGeometry merged;
  std::vector<Color32> colors;
  for (std::size_t index = 0; index < placed.size(); ++index) {
    merged.Append(placed[index], Matrix4(1.0f));
    colors.resize(merged.positions.size(), partColors[index]);
  }
  if (assembly.trim) WeldVertices(merged, colors);
  if (logProblems && merged.TriangleCount() > kTriangleBudget)
    Log::Warning("[Mesh] '{}' has {} triangles, more than the {} a game object should have", description.name,
                 merged.TriangleCount(), kTriangleBudget);
  mesh->SetVertices(std::move(merged.positions));
  mesh->SetNormals(std::move(merged.normals));
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(merged.triangles));
  return mesh;
}

// A corner this far inside another part, relative to the mesh's size, counts as hidden: well
// clear of the depth buffer's precision, so a face that might still win a depth test stays.
constexpr float kHiddenMarginShare = 1e-3f;

// A level is kept only when it saves a tenth of the vertices of the next finer one; smaller
// savings are not worth a mesh of their own.
constexpr float kWorthwhileShare = 0.9f;

std::vector<Mesh::DetailLevel> BuildDetailLevels(const MeshDescription& description, const Mesh& full) {
  std::vector<Mesh::DetailLevel> levels;
  const float boundsRadius = glm::length(full.GetBounds().extents);
  int finerVertices = full.VertexCount();
  for (const float pixels : DetailLevelSizes()) {
    std::shared_ptr<Mesh> coarser =
        BuildMerged(DescriptionForPixels(description, boundsRadius, pixels),
                    {.logProblems = false, .trim = true, .hiddenMargin = kHiddenMarginShare * boundsRadius});
    if (coarser->TriangleCount() == 0 ||
        static_cast<float>(coarser->VertexCount()) > kWorthwhileShare * static_cast<float>(finerVertices))
      continue;
    finerVertices = coarser->VertexCount();
    coarser->SetName(fmt::format("{} ({} px)", description.name, static_cast<int>(pixels)));
    levels.push_back({pixels, std::move(coarser)});
  }
  return levels;
}

}  // namespace

std::shared_ptr<Mesh> BuildMesh(const MeshDescription& description) {
  std::shared_ptr<Mesh> mesh = BuildMerged(description, {});
  if (mesh->TriangleCount() > 0) mesh->SetDetailLevels(BuildDetailLevels(description, *mesh));
  return mesh;
}

}  // namespace Engine
