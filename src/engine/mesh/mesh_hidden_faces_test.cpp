#include "engine/mesh/mesh_hidden_faces.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/mesh_primitives.h"

namespace Engine {
namespace {

MeshGeometry Placed(const MeshGeometry& shape, Vector3 position, float scale = 1.0f) {
  MeshGeometry placed;
  placed.Append(shape, glm::scale(glm::translate(Matrix4(1.0f), position), Vector3(scale)));
  return placed;
}

MeshGeometry Ball(Vector3 position, float radius) {
  return Placed(MakeSphere(radius, 16, 8), position);
}

TEST(MeshHiddenFacesTest, FacesInsideAClosedPartAreDropped) {
  // An octahedron (a sphere of 4 segments and 2 rings) holds |x| + |y| + |z| < 1: much less than
  // the ball it stands for, so a part inside the ball but outside its facets shows.
  const MeshGeometry octahedron = MakeSphere(1.0f, 4, 2);
  const MeshGeometry dome = MakeLathe(std::vector<Vector2>{{1.0f, 0.0f}, {0.7f, 0.7f}, {0.0f, 1.0f}},
                                      {.segments = 16, .caps = false});
  const MeshGeometry torus = MakeTorus(1.0f, 0.4f, 24, 12);
  const struct {
    const char* why;
    MeshGeometry cover;
    MeshGeometry part;
    bool partHidden;   // every triangle of the part dropped
    bool partTouched;  // some triangle of the part dropped
  } cases[] = {
      {"a small ball in a large one", Ball({}, 1.0f), Ball({0.1f, 0.0f, 0.0f}, 0.3f), true, true},
      {"a ball poking out keeps its outer side", Ball({}, 1.0f), Ball({0.9f, 0.0f, 0.0f}, 0.3f), false, true},
      {"a ball beside another", Ball({}, 1.0f), Ball({1.5f, 0.0f, 0.0f}, 0.3f), false, false},
      {"inside the facets", octahedron, Ball({0.2f, 0.2f, 0.2f}, 0.05f), true, true},
      {"inside the ideal ball but outside its facets", octahedron, Ball({0.4f, 0.4f, 0.4f}, 0.05f), false,
       false},
      {"the same ball twice: neither is inside the other", Ball({}, 1.0f), Ball({}, 1.0f), false, false},
      {"under an open dome, which encloses nothing", dome, Ball({0.0f, 0.2f, 0.0f}, 0.1f), false, false},
      {"in a torus's tube: its faces meet round no common region", torus, Ball({1.0f, 0.0f, 0.0f}, 0.1f),
       false, false},
  };
  for (const auto& c : cases) {
    std::vector<MeshGeometry> parts{c.cover, c.part};
    DropHiddenTriangles(parts, 1e-3f);
    EXPECT_EQ(parts[0].TriangleCount(), c.cover.TriangleCount()) << c.why << ": the cover keeps its faces";
    if (c.partHidden)
      EXPECT_EQ(parts[1].TriangleCount(), 0) << c.why;
    else
      EXPECT_GT(parts[1].TriangleCount(), 0) << c.why;
    EXPECT_EQ(parts[1].TriangleCount() < c.part.TriangleCount(), c.partTouched) << c.why;
    EXPECT_EQ(parts[1].VertexCount(), c.part.VertexCount()) << c.why << ": vertices stay";
  }
}

TEST(MeshHiddenFacesTest, OnlyFacesWhollyInsideGo) {
  // A ball half sunk into a box: each of its triangles goes exactly when all three corners lie
  // inside the box (x < 0.5) by more than the margin.
  const MeshGeometry box = MakeBox(Vector3(1.0f));
  const MeshGeometry ball = Ball({0.5f, 0.0f, 0.0f}, 0.3f);
  std::vector<MeshGeometry> parts{box, ball};
  const float margin = 0.01f;
  DropHiddenTriangles(parts, margin);
  int expected = 0;
  for (std::size_t i = 0; i < ball.triangles.size(); i += 3) {
    bool inside = true;
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const Vector3 p = ball.positions[ball.triangles[i + corner]];
      inside =
          inside && p.x < 0.5f - margin && std::abs(p.y) < 0.5f - margin && std::abs(p.z) < 0.5f - margin;
    }
    if (!inside) ++expected;
  }
  EXPECT_EQ(parts[1].TriangleCount(), expected);
  EXPECT_LT(expected, ball.TriangleCount());
  EXPECT_GT(expected, 0);
}

TEST(MeshHiddenFacesTest, APartHiddenInsideAHiddenPartGoesToo) {
  // Nested balls: the middle one's faces and the innermost one's both lie inside the outer ball.
  std::vector<MeshGeometry> parts{Ball({}, 0.2f), Ball({}, 0.5f), Ball({}, 1.0f)};
  const int outer = parts[2].TriangleCount();
  DropHiddenTriangles(parts, 1e-3f);
  EXPECT_EQ(parts[0].TriangleCount(), 0);
  EXPECT_EQ(parts[1].TriangleCount(), 0);
  EXPECT_EQ(parts[2].TriangleCount(), outer);
}

}  // namespace
}  // namespace Engine
