/*
 * Checks Mesh on a four-vertex quad: normals, bounds, refused indices, version counting and
 * copying. The last test puts one mesh behind two filters and follows when a filter switches to
 * its own instance. Each test builds a fresh quad, so edits do not carry over.
 */
#include "engine/mesh/mesh.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// A unit quad in the XY plane, its front toward -Z (clockwise seen from there).
Mesh Quad() {
  Mesh mesh("quad");
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  // Both triangles wind alike: for 0, 1, 2 the edges (0,1,0) and (1,1,0) have the cross product
  // (0,0,-1), the normal expected below.
  mesh.SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

TEST(MeshTest, NormalsFollowTheClockwiseFront) {
  Mesh mesh = Quad();
  mesh.RecalculateNormals();
  ASSERT_EQ(mesh.Normals().size(), 4u);
  for (const Vector3& normal : mesh.Normals()) {
    EXPECT_NEAR(normal.z, -1.0f, 1e-6f);
  }
}

TEST(MeshTest, BoundsFollowTheVertices) {
  Mesh mesh = Quad();
  EXPECT_EQ(mesh.GetBounds(), Bounds::FromMinMax({0, 0, 0}, {1, 1, 0}));
  mesh.Clear();
  EXPECT_EQ(mesh.GetBounds(), Bounds{});
  EXPECT_EQ(mesh.TriangleCount(), 0);
}

TEST(MeshTest, BadTrianglesAreRefusedAndKeepTheOldOnes) {
  Mesh mesh = Quad();
  // Read after the quad is built, so an equal value later shows that a refused call does not count
  // as a change.
  const std::uint64_t version = mesh.Version();
  LogCapture log;
  // Two indices make no whole triangle; in the next call index 4 is one past the last of four
  // vertices. Each refusal logs one line.
  mesh.SetTriangles({0, 1});
  mesh.SetTriangles({0, 1, 4});
  EXPECT_EQ(mesh.TriangleCount(), 2);
  EXPECT_EQ(mesh.Version(), version);
  EXPECT_EQ(log.Lines().size(), 2u);
  // Shrinking the vertices under the triangles drops them rather than leaving bad indices.
  mesh.SetVertices({{0, 0, 0}});
  EXPECT_EQ(mesh.TriangleCount(), 0);
}

TEST(MeshTest, EveryChangeBumpsTheVersionAndCopiesAreNewMeshes) {
  Mesh mesh = Quad();
  std::uint64_t version = mesh.Version();
  mesh.SetColors(std::vector<Color>(4, Color::red));
  EXPECT_GT(mesh.Version(), version);
  EXPECT_EQ(mesh.Colors()[0], (Color32{255, 0, 0, 255}));
  version = mesh.Version();
  mesh.SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  EXPECT_GT(mesh.Version(), version);
  const Mesh copy(mesh);
  EXPECT_NE(copy.Id(), mesh.Id());
  EXPECT_EQ(copy.Uv(), mesh.Uv());
}

TEST(MeshTest, FilterCopiesASharedMeshBeforeItIsEdited) {
  Runtime runtime;
  auto shared = std::make_shared<Mesh>(Quad());
  SceneObject* first = SceneObject::Create("a");
  SceneObject* second = SceneObject::Create("b");
  MeshFilter* a = first->AddComponent<MeshFilter>(shared);
  MeshFilter* b = second->AddComponent<MeshFilter>(shared);
  const std::shared_ptr<Mesh> own = a->GetMesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->GetMesh(), own) << "the instance is kept";
  // Emptying the instance must leave the other filter's mesh with its four vertices.
  own->SetVertices({});
  EXPECT_EQ(b->SharedMesh()->VertexCount(), 4);
  SceneObject* clone = Instantiate(*first);
  // The clone starts out sharing the first filter's instance, not the mesh both filters were
  // given, and ownership does not pass to it, so its own GetMesh copies again.
  EXPECT_EQ(clone->GetComponent<MeshFilter>()->SharedMesh(), own);
  EXPECT_NE(clone->GetComponent<MeshFilter>()->GetMesh(), own) << "a clone makes its own on edit";
}

}  // namespace
}  // namespace Engine
