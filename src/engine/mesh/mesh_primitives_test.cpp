#include "engine/mesh/mesh_primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/math/bounds.h"

namespace Engine {
namespace {

constexpr float kPi = Mathf::kPi;

// Positions rounded onto a fine grid, so split vertices (hard edges, poles) count as one.
using Key = std::tuple<long, long, long>;
Key Weld(Vector3 p) {
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Edges used by other than exactly two triangles, after welding: 0 for a closed surface.
int OpenEdges(const MeshGeometry& geometry) {
  std::map<std::pair<Key, Key>, int> uses;
  for (std::size_t i = 0; i < geometry.triangles.size(); i += 3) {
    for (int corner = 0; corner < 3; ++corner) {
      Key a = Weld(geometry.positions[geometry.triangles[i + static_cast<std::size_t>(corner)]]);
      Key b = Weld(geometry.positions[geometry.triangles[i + static_cast<std::size_t>((corner + 1) % 3)]]);
      if (b < a) std::swap(a, b);
      ++uses[{a, b}];
    }
  }
  int open = 0;
  for (const auto& [edge, count] : uses)
    if (count != 2) ++open;
  return open;
}

// By the divergence theorem; positive when the fronts face outward.
float SignedVolume(const MeshGeometry& geometry) {
  float volume = 0.0f;
  for (std::size_t i = 0; i < geometry.triangles.size(); i += 3) {
    const Vector3 a = geometry.positions[geometry.triangles[i]];
    const Vector3 b = geometry.positions[geometry.triangles[i + 1]];
    const Vector3 c = geometry.positions[geometry.triangles[i + 2]];
    volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
  }
  return volume;
}

// Triangles whose vertex normals lean away from the face the winding gives.
int NormalsAgainstWinding(const MeshGeometry& geometry) {
  int wrong = 0;
  for (std::size_t i = 0; i < geometry.triangles.size(); i += 3) {
    const std::uint32_t a = geometry.triangles[i];
    const std::uint32_t b = geometry.triangles[i + 1];
    const std::uint32_t c = geometry.triangles[i + 2];
    const Vector3 face = glm::cross(geometry.positions[b] - geometry.positions[a],
                                    geometry.positions[c] - geometry.positions[a]);
    for (const std::uint32_t v : {a, b, c})
      if (glm::dot(face, geometry.normals[v]) <= 0.0f) ++wrong;
  }
  return wrong;
}

Bounds BoundsOf(const MeshGeometry& geometry) {
  Bounds bounds{geometry.positions.front(), Vector3(0.0f)};
  for (const Vector3& p : geometry.positions)
    bounds.Encapsulate(p);
  return bounds;
}

struct PrimitiveCase {
  const char* label;
  std::function<MeshGeometry()> make;
  int vertices;
  int triangles;
  float volume;  // of the ideal shape; the mesh is a little smaller
  float volumeTolerance;
  Vector3 size;
};

std::vector<PrimitiveCase> Cases() {
  const auto star = StarOutline(5, 0.5f, 0.25f);
  return {
      {"box",
       [] {
         return MakeBox({1, 2, 3});
       },
       24,
       12,
       6.0f,
       1e-4f,
       {1, 2, 3}},
      // 2 poles of 16 + 11 rings of 16 vertices; 16 triangles at each pole, 2 * 16 per band between.
      {"sphere",
       [] { return MakeSphere(0.5f, 16, 12); },
       13 * 16,
       16 * 2 + 10 * 32,
       4.0f / 3 * kPi * 0.125f,
       0.05f,
       {1, 1, 1}},
      {"ellipsoid",
       [] {
         return MakeEllipsoid({1, 0.5f, 0.25f}, 24, 12);
       },
       13 * 24,
       24 * 2 + 10 * 48,
       4.0f / 3 * kPi * 0.125f,
       0.04f,
       {2, 1, 0.5f}},
      {"capsule",
       [] { return MakeCapsule(0.5f, 2, 16, 4); },
       10 * 16,
       16 * 2 + 7 * 32,
       kPi * 0.25f * 1 + 4.0f / 3 * kPi * 0.125f,
       0.06f,
       {1, 2, 1}},
      // Bottom disc (pole ring + rim ring), side (two rings), top disc (rim ring + pole ring).
      {"cylinder",
       [] { return MakeCylinder(0.5f, 0.5f, 2, 20); },
       6 * 20,
       4 * 20,
       kPi * 0.25f * 2,
       0.02f,
       {1, 2, 1}},
      {"cone", [] { return MakeCone(0.5f, 1, 20); }, 4 * 20, 2 * 20, kPi * 0.25f / 3, 0.02f, {1, 1, 1}},
      {"torus",
       [] { return MakeTorus(1, 0.25f, 24, 12); },
       24 * 12,
       2 * 24 * 12,
       2 * kPi * kPi * 1 * 0.0625f,
       0.07f,
       {2.5f, 0.5f, 2.5f}},
      // Two caps of 10 points, 4 vertices per side quad; 8 triangles a cap, 2 a side.
      {"star extrusion",
       [star] { return MakeExtrusion(star, 0.2f); },
       2 * 10 + 4 * 10,
       2 * 8 + 2 * 10,
       0.2f * 5 * 0.5f * 0.25f * std::sin(kPi / 5),
       1e-3f,
       {0, 0, 0.2f}},
      {"heart extrusion",
       [] { return MakeExtrusion(HeartOutline(1, 48), 0.3f); },
       2 * 48 + 4 * 48,
       2 * 46 + 2 * 48,
       0,
       0,
       {1, 0, 0.3f}},
      {"lathe vase with caps",
       [] {
         // The bend at the middle is sharper than 40 degrees: two rings meet there.
         const Vector2 profile[] = {{0.3f, -0.5f}, {0.5f, 0}, {0.2f, 0.5f}};
         return MakeLathe(profile, {12, 40, false, true});
       },
       4 * 12 + 2 * 13,
       4 * 12 + 2 * 12,
       0,
       0,
       {1, 1, 1}},
  };
}

TEST(MeshPrimitivesTest, CountsSizesClosednessAndOutwardFaces) {
  for (const PrimitiveCase& c : Cases()) {
    SCOPED_TRACE(c.label);
    const MeshGeometry geometry = c.make();
    EXPECT_EQ(geometry.VertexCount(), c.vertices);
    EXPECT_EQ(geometry.TriangleCount(), c.triangles);
    ASSERT_EQ(geometry.normals.size(), geometry.positions.size());
    EXPECT_EQ(OpenEdges(geometry), 0);
    EXPECT_EQ(NormalsAgainstWinding(geometry), 0);
    const float volume = SignedVolume(geometry);
    EXPECT_GT(volume, 0.0f) << "fronts face inward";
    if (c.volume > 0.0f) {
      EXPECT_NEAR(volume, c.volume, c.volume * c.volumeTolerance + 1e-5f);
    }
    const Bounds bounds = BoundsOf(geometry);
    for (int axis = 0; axis < 3; ++axis)
      if (c.size[axis] > 0.0f) {
        EXPECT_NEAR(bounds.Size()[axis], c.size[axis], 1e-3f) << "axis " << axis;
      }
    EXPECT_NEAR(glm::length(bounds.center), 0.0f, 0.05f) << "centred";
    for (const Vector3& normal : geometry.normals)
      ASSERT_NEAR(glm::length(normal), 1.0f, 1e-4f);
  }
}

TEST(MeshPrimitivesTest, RoundShapesHaveRadialNormals) {
  // On a sphere the normal is the direction from the centre; smooth shading depends on it.
  const MeshGeometry sphere = MakeSphere(2, 24, 16);
  for (std::size_t i = 0; i < sphere.positions.size(); ++i)
    ASSERT_GT(glm::dot(sphere.normals[i], glm::normalize(sphere.positions[i])), 0.999f) << i;
  // The cylinder keeps hard rims: its side normals are horizontal, its cap normals vertical.
  const MeshGeometry cylinder = MakeCylinder(1, 1, 2, 16);
  for (std::size_t i = 0; i < cylinder.positions.size(); ++i) {
    const Vector3 n = cylinder.normals[i];
    ASSERT_TRUE(std::abs(n.y) > 0.999f || std::abs(n.y) < 1e-4f) << i;
  }
}

TEST(MeshPrimitivesTest, SegmentCountsAreClampedAndBadShapesComeOutEmpty) {
  EXPECT_EQ(MakeSphere(1, 1, 1).VertexCount(), (kMinRings + 1) * kMinSegments);
  EXPECT_EQ(MakeCylinder(1, 1, 1, 100000).VertexCount(), 6 * kMaxSegments);
  const Vector2 crossing[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
  EXPECT_EQ(MakeExtrusion(crossing, 1).TriangleCount(), 0);
  const Vector2 line[] = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_EQ(MakeExtrusion(line, 1).TriangleCount(), 0);
  const Vector2 onePoint[] = {{1, 0}, {1, 0}};
  EXPECT_EQ(MakeLathe(onePoint, {}).TriangleCount(), 0);
}

TEST(MeshPrimitivesTest, OutlineWindingDoesNotMatter) {
  std::vector<Vector2> clockwise = StarOutline(6, 1, 0.4f);
  std::reverse(clockwise.begin(), clockwise.end());
  const MeshGeometry geometry = MakeExtrusion(clockwise, 0.5f);
  EXPECT_EQ(OpenEdges(geometry), 0);
  EXPECT_GT(SignedVolume(geometry), 0.0f);
  // A profile given top to bottom still faces outward.
  const Vector2 downwards[] = {{0, 1}, {1, 0.5f}, {0, 0}};
  const MeshGeometry lathe = MakeLathe(downwards, {});
  EXPECT_EQ(OpenEdges(lathe), 0);
  EXPECT_GT(SignedVolume(lathe), 0.0f);
}

TEST(MeshPrimitivesTest, AppendPlacesNormalsAndKeepsMirroredShapesOutward) {
  MeshGeometry mirrored;
  mirrored.Append(MakeSphere(1, 12, 8), glm::scale(Matrix4(1.0f), Vector3(-1, 2, 1)));
  EXPECT_GT(SignedVolume(mirrored), 0.0f);
  EXPECT_EQ(NormalsAgainstWinding(mirrored), 0);
}

TEST(MeshPrimitivesTest, StraddlingCornersStrayAsFarOutsideAsTheirEdgesInside) {
  // Distances from the round surface, positive outside: of every corner, and of the middle of
  // every triangle edge (a quad's diagonal included, whose middle is the quad's). An inscribed
  // cut strays only inward, its corners on the surface; a straddling one both ways, about half
  // as far (exactly half for fine cuts, a little more for coarse ones).
  struct Shape {
    const char* why;
    std::function<MeshGeometry(bool)> make;
    std::function<float(Vector3)> outside;  // signed distance from the ideal surface
  };
  const Shape shapes[] = {
      {"a sphere", [](bool straddle) { return MakeSphere(1.0f, 8, 4, straddle); },
       [](Vector3 p) { return glm::length(p) - 1.0f; }},
      {"a capsule", [](bool straddle) { return MakeCapsule(0.5f, 2.0f, 6, 3, straddle); },
       [](Vector3 p) {
         const float y = std::clamp(p.y, -0.5f, 0.5f);
         return glm::length(p - Vector3(0.0f, y, 0.0f)) - 0.5f;
       }},
      {"a cylinder's wall", [](bool straddle) { return MakeCylinder(1.0f, 1.0f, 1.0f, 6, straddle); },
       [](Vector3 p) {
         // The caps' spokes run from the axis: only what lies near the wall is judged.
         const float radial = glm::length(Vector2(p.x, p.z));
         return radial > 0.8f ? radial - 1.0f : 0.0f;
       }},
      {"a torus's tube", [](bool straddle) { return MakeTorus(1.0f, 0.25f, 24, 5, straddle); },
       [](Vector3 p) {
         const float ring = glm::length(Vector2(p.x, p.z)) - 1.0f;
         return glm::length(Vector2(ring, p.y)) - 0.25f;
       }},
  };
  for (const Shape& shape : shapes) {
    float straddledOut = 0.0f, straddledIn = 0.0f, inscribedOut = 0.0f, inscribedIn = 0.0f;
    for (const bool straddle : {false, true}) {
      const MeshGeometry geometry = shape.make(straddle);
      float& out = straddle ? straddledOut : inscribedOut;
      float& in = straddle ? straddledIn : inscribedIn;
      for (std::size_t i = 0; i < geometry.triangles.size(); i += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
          const Vector3 a = geometry.positions[geometry.triangles[i + corner]];
          const Vector3 b = geometry.positions[geometry.triangles[i + (corner + 1) % 3]];
          out = std::max(out, shape.outside(a));
          in = std::max(in, -shape.outside((a + b) * 0.5f));
        }
      }
    }
    EXPECT_NEAR(inscribedOut, 0.0f, 1e-5f) << shape.why;
    EXPECT_GT(straddledOut, 0.0f) << shape.why;
    EXPECT_LT(straddledOut, inscribedIn * 0.65f) << shape.why;
    EXPECT_LT(straddledIn, inscribedIn * 0.65f) << shape.why;
  }
}

}  // namespace
}  // namespace Engine
