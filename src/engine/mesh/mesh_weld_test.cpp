/*
 * Welds meshes whose number of distinct vertices can be worked out by hand. Each result is checked
 * for that number, for colour and normal lists as long as the positions, and for triangles whose
 * corners read as before, in the same order.
 */
#include "engine/mesh/mesh_weld.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/mesh_primitives.h"

namespace Engine {
namespace {

// The triangles as their corners' data, which welding must leave as they were.
struct Corner {
  Vector3 position;
  Vector3 normal;
  Color32 color;
  bool operator==(const Corner&) const = default;
};
// Looks every index up, so two meshes numbered differently compare equal when their triangles
// carry the same data in the same order.
std::vector<Corner> Corners(const MeshGeometry& geometry, const std::vector<Color32>& colors) {
  std::vector<Corner> corners;
  for (const std::uint32_t index : geometry.triangles)
    corners.push_back({geometry.positions[index], geometry.normals[index], colors[index]});
  return corners;
}

TEST(MeshWeldTest, EqualCornersBecomeOneVertexAndTheTrianglesDrawAsBefore) {
  const Color32 red{255, 0, 0, 255};
  const Color32 blue{0, 0, 255, 255};
  // The distinct vertices are five inner rings of 12 points and the two poles, 62 in all.
  const MeshGeometry sphere = MakeSphere(1.0f, 12, 6);
  MeshGeometry twice = sphere;
  // The identity matrix leaves the second sphere exactly on the first, so only colour can keep the
  // two apart.
  twice.Append(sphere, Matrix4(1.0f));
  // A cylinder's rim has a vertex for the side and one for the cap: same place, other normals.
  const MeshGeometry cylinder = MakeCylinder(1.0f, 1.0f, 1.0f, 8);
  // The extra point gets no triangle, so no index refers to it.
  MeshGeometry unused = sphere;
  unused.AddVertex({5.0f, 5.0f, 5.0f}, {0.0f, 1.0f, 0.0f});
  // vertices is the count after welding. For the cylinder, two rims of 8 points, each held once
  // for the side and once for the cap, make 32, and the two cap centres bring it to 34.
  const struct {
    const char* why;
    MeshGeometry geometry;
    std::vector<Color32> colors;
    int vertices;
  } cases[] = {
      {"a sphere's poles become a vertex each", sphere, std::vector<Color32>(sphere.positions.size(), red),
       5 * 12 + 2},
      {"a part repeated in the same colour", twice, std::vector<Color32>(twice.positions.size(), red),
       5 * 12 + 2},
      {"a part repeated in another colour stays apart", twice,
       [&] {
         std::vector<Color32> colors(twice.positions.size(), red);
         // Append puts the second sphere's vertices after the first's, so the fill colours just
         // the second one; 62 vertices of each colour remain.
         std::fill(colors.begin() + static_cast<std::ptrdiff_t>(sphere.positions.size()), colors.end(), blue);
         return colors;
       }(),
       2 * (5 * 12 + 2)},
      {"hard edges keep their split vertices; the caps' centres stay one each", cylinder,
       std::vector<Color32>(cylinder.positions.size(), red), 4 * 8 + 2},
      {"a vertex no triangle uses is dropped", unused, std::vector<Color32>(unused.positions.size(), red),
       5 * 12 + 2},
  };
  for (const auto& c : cases) {
    // WeldVertices overwrites both arguments, so it gets copies and the case stays as it was for
    // the corner comparison.
    MeshGeometry welded = c.geometry;
    std::vector<Color32> colors = c.colors;
    WeldVertices(welded, colors);
    EXPECT_EQ(welded.VertexCount(), c.vertices) << c.why;
    EXPECT_EQ(colors.size(), welded.positions.size()) << c.why;
    EXPECT_EQ(welded.normals.size(), welded.positions.size()) << c.why;
    EXPECT_TRUE(Corners(welded, colors) == Corners(c.geometry, c.colors)) << c.why;
  }
}

}  // namespace
}  // namespace Engine
