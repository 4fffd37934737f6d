#include "engine/mesh/mesh_detail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/mesh/mesh_builder.h"

namespace Engine {
namespace {

MeshPart Round(MeshShape shape, int segments, int rings = 12) {
  MeshPart part;
  part.shape = shape;
  part.segments = segments;
  part.rings = rings;
  part.tubeSegments = segments;
  part.points = {{0.0f, -0.5f}, {0.5f, 0.0f}, {0.0f, 0.5f}};
  return part;
}

TEST(MeshDetailTest, RoundPartsKeepTheFewestSegmentsTheirOutlineNeeds) {
  // Bounds radius 1: `pixels` is then the pixel size of one mesh unit, and a part of radius 0.5
  // spans pixels / 2. Corners straddling the circle stray r(1 - c) / (1 + c) either way, c the
  // cosine of half a segment: at 50 px radius a half-pixel tolerance needs 16 segments
  // (pi / acos(49.5 / 50.5)) and 8 rings; at 5 px, 6 and 3. Parts not cut coarser in every
  // direction keep their corners on the surface, and the counts that rule needs.
  const struct {
    const char* why;
    MeshPart part;
    float pixels;
    int segments, rings;
  } cases[] = {
      {"large on screen: as described", Round(MeshShape::Sphere, 48, 24), 1000.0f, 48, 24},
      {"a sphere of 50 px", Round(MeshShape::Sphere, 48, 24), 100.0f, 16, 8},
      {"a sphere of 5 px", Round(MeshShape::Sphere, 48, 24), 10.0f, 6, 3},
      {"nearly too small to keep: the fewest there are", Round(MeshShape::Sphere, 48, 24), 1.6f, kMinSegments,
       kMinRings},
      {"never more than described", Round(MeshShape::Sphere, 12, 6), 100.0f, 12, 6},
      {"a faceted part stays faceted where four sides would show", Round(MeshShape::Cylinder, 6), 10.0f, 6,
       12},
      {"a lathe by its widest profile point", Round(MeshShape::Lathe, 48), 100.0f, 16, 12},
      {"a capsule's rings cover a quarter turn", Round(MeshShape::Capsule, 48, 12), 100.0f, 16, 4},
      {"a box has no segments", Round(MeshShape::Box, 48), 10.0f, 48, 12},
  };
  for (const auto& c : cases) {
    const MeshDescription coarser = DescriptionForPixels({"part", {c.part}}, 1.0f, c.pixels);
    ASSERT_EQ(coarser.parts.size(), 1u);
    EXPECT_EQ(coarser.parts[0].segments, c.segments) << c.why;
    EXPECT_EQ(coarser.parts[0].rings, c.rings) << c.why;
  }
}

TEST(MeshDetailTest, APartScaledUpNeedsTheSegmentsOfItsSizeOnScreen) {
  MeshPart stretched = Round(MeshShape::Sphere, 48, 24);
  stretched.scale = {1.0f, 0.1f, 10.0f};
  MeshPart small = Round(MeshShape::Sphere, 48, 24);
  small.scale = Vector3(0.1f);
  const MeshDescription coarser = DescriptionForPixels({"parts", {stretched, small}}, 1.0f, 10.0f);
  ASSERT_EQ(coarser.parts.size(), 1u);       // the small one, a pixel wide, is left out
  EXPECT_EQ(coarser.parts[0].segments, 16);  // 50 px along its longest axis
}

TEST(MeshDetailTest, SegmentsRoundTheAxisFollowTheWidthAcrossIt) {
  // At 100 px a unit: a circle of 10 px radius needs 8 segments, one of 50 px 16 (and 8 rings).
  MeshPart tall = Round(MeshShape::Ellipsoid, 48, 24);
  tall.radii = {0.1f, 0.5f, 0.05f};
  MeshPart wide = tall;
  wide.radii = {0.05f, 0.1f, 0.5f};
  MeshPart stretched = Round(MeshShape::Sphere, 48, 24);
  stretched.radius = 0.1f;
  stretched.scale = {1.0f, 5.0f, 0.5f};
  MeshPart lathe = Round(MeshShape::Lathe, 48);
  lathe.points = {{0.1f, 0.0f}, {0.0f, 0.5f}};
  lathe.scale = {0.5f, 5.0f, 1.0f};
  const struct {
    const char* why;
    MeshPart part;
    int segments, rings;
  } cases[] = {
      {"an ellipsoid long along its axis", tall, 8, 8},
      {"an ellipsoid wide across it", wide, 16, 8},
      {"a sphere stretched along its axis", stretched, 8, 8},
      {"a lathe stretched along its axis", lathe, 8, 12},
  };
  for (const auto& c : cases) {
    const MeshDescription coarser = DescriptionForPixels({"part", {c.part}}, 1.0f, 100.0f);
    ASSERT_EQ(coarser.parts.size(), 1u) << c.why;
    EXPECT_EQ(coarser.parts[0].segments, c.segments) << c.why;
    if (c.part.shape != MeshShape::Lathe) {
      EXPECT_EQ(coarser.parts[0].rings, c.rings) << c.why;
    }
  }
}

TEST(MeshDetailTest, BuiltMeshesComeWithCoarserLevelsForSmallSizes) {
  MeshPart body = Round(MeshShape::Sphere, 48, 24);
  MeshPart handle = Round(MeshShape::Torus, 24);
  handle.radius = 0.3f;
  handle.tubeRadius = 0.05f;
  handle.position = {0.5f, 0.0f, 0.0f};
  const std::shared_ptr<Mesh> mesh = BuildMesh({"jug", {body, handle}});
  const std::vector<Mesh::DetailLevel>& levels = mesh->DetailLevels();
  ASSERT_GE(levels.size(), 3u);
  int finer = mesh->VertexCount();
  float larger = 1e9f;
  for (const Mesh::DetailLevel& level : levels) {
    EXPECT_LT(level.maxPixels, larger);
    EXPECT_LT(level.mesh->VertexCount(), finer);
    EXPECT_GT(level.mesh->TriangleCount(), 0);
    EXPECT_TRUE(level.mesh->DetailLevels().empty());
    finer = level.mesh->VertexCount();
    larger = level.maxPixels;
  }
  EXPECT_EQ(mesh->DetailForPixels(levels.front().maxPixels + 1.0f), nullptr);
  EXPECT_EQ(mesh->DetailForPixels(levels.front().maxPixels), levels.front().mesh);
  EXPECT_EQ(mesh->DetailForPixels(0.1f), levels.back().mesh);

  // Nothing round: no levels. A change to the mesh drops them (they show the old shape).
  EXPECT_TRUE(BuildMesh({"box", {MeshPart{}}})->DetailLevels().empty());
  mesh->SetColors(std::vector<Color>(mesh->Vertices().size(), Color::green));
  EXPECT_TRUE(mesh->DetailLevels().empty());
  EXPECT_EQ(mesh->DetailForPixels(0.1f), nullptr);
}

TEST(MeshDetailTest, APartNarrowerThanTheSmallestOnScreenIsLeftOut) {
  // Bounds radius 1, so `pixels` is the pixel size of one mesh unit. Each part is 0.1 units at
  // its widest (times its scale): 1 px on screen at 10 px a unit, 10 px at 100.
  MeshPart sphere = Round(MeshShape::Sphere, 12, 6);
  sphere.radius = 0.05f;
  MeshPart scaled = sphere;
  scaled.radius = 0.5f;
  scaled.scale = Vector3(0.1f);
  MeshPart tall = Round(MeshShape::Cylinder, 6);  // thin but tall: judged by its height
  tall.radius = 0.001f;
  tall.topRadius = 0.001f;
  tall.height = 0.1f;
  MeshPart box;
  box.size = {0.01f, 0.1f, 0.01f};
  MeshPart lathe = Round(MeshShape::Lathe, 12);
  lathe.points = {{0.05f, 2.0f}, {0.0f, 2.0f}};  // a flat disc far from the origin
  MeshPart extrusion;
  extrusion.shape = MeshShape::Extrude;
  extrusion.points = {{3.0f, 3.0f}, {3.1f, 3.0f}, {3.0f, 3.05f}};
  extrusion.depth = 0.01f;
  const struct {
    const char* why;
    MeshPart part;
  } cases[] = {
      {"a sphere", sphere}, {"a part scaled down", scaled}, {"a thin tall cylinder", tall}, {"a box", box},
      {"a lathe", lathe},   {"an extrusion", extrusion}};
  for (const auto& c : cases) {
    MeshPart body = Round(MeshShape::Sphere, 12, 6);
    const auto partsAt = [&](float pixels) {
      return DescriptionForPixels({"body and part", {body, c.part}}, 1.0f, pixels).parts.size();
    };
    EXPECT_EQ(partsAt(100.0f), 2u) << c.why << ": 10 px wide, kept";
    EXPECT_EQ(partsAt(1.01f * kSmallestPartPixels * 10.0f), 2u) << c.why << ": just wide enough, kept";
    EXPECT_EQ(partsAt(0.99f * kSmallestPartPixels * 10.0f), 1u) << c.why << ": just too narrow, left out";
  }
}

TEST(MeshDetailTest, ATinyPartIsLeftOutOfTheCoarseLevelsAndKeptInTheFullMesh) {
  MeshPart body = Round(MeshShape::Sphere, 24, 12);
  MeshPart seed = Round(MeshShape::Sphere, 6, 4);
  seed.radius = 0.01f;
  seed.position = {0.0f, 0.5f, 0.0f};
  const std::shared_ptr<Mesh> bare = BuildMesh({"bare", {body}});
  const std::shared_ptr<Mesh> seeded = BuildMesh({"seeded", {body, seed}});
  EXPECT_GT(seeded->VertexCount(), bare->VertexCount());  // the full mesh keeps it
  // At 4 px a unit the seed spans 0.08 px: its level has the body's vertices alone.
  const std::shared_ptr<Mesh> far = seeded->DetailForPixels(2.0f);
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(far->VertexCount(), bare->DetailForPixels(2.0f)->VertexCount());
}

TEST(MeshDetailTest, CoarseLevelsLeaveOutFacesOtherPartsHideAndTheFullMeshKeepsThem) {
  // A stone inside a plum: no side of the plum shows it. Colliders build from the full mesh.
  MeshPart plum = Round(MeshShape::Sphere, 24, 12);
  MeshPart stone = Round(MeshShape::Sphere, 24, 12);
  stone.radius = 0.2f;
  const std::shared_ptr<Mesh> bare = BuildMesh({"plum", {plum}});
  const std::shared_ptr<Mesh> whole = BuildMesh({"plum and stone", {plum, stone}});
  EXPECT_EQ(whole->TriangleCount(), 2 * bare->TriangleCount());
  ASSERT_FALSE(whole->DetailLevels().empty());
  for (const Mesh::DetailLevel& level : whole->DetailLevels()) {
    const std::shared_ptr<Mesh> plumAlone = bare->DetailForPixels(level.maxPixels);
    ASSERT_NE(plumAlone, nullptr) << level.maxPixels;
    EXPECT_EQ(level.mesh->TriangleCount(), plumAlone->TriangleCount()) << level.maxPixels;
    EXPECT_EQ(level.mesh->VertexCount(), plumAlone->VertexCount()) << level.maxPixels;
  }
}

TEST(MeshDetailTest, ProfilesAndOutlinesKeepThePointsTheirLineNeeds) {
  // Bounds radius 1, so `pixels` is the pixel size of one mesh unit.
  std::vector<Vector2> arc;  // a quarter circle of radius 1 from the axis's foot to its top
  for (int i = 0; i <= 16; ++i) {
    const float angle = Mathf::kPi * 0.5f * static_cast<float>(i) / 16.0f;
    arc.emplace_back(std::cos(angle), std::sin(angle));
  }
  arc.back().x = 0.0f;
  MeshPart dome = Round(MeshShape::Lathe, 48);
  dome.points = arc;
  dome.caps = false;
  dome.smoothAngle = 30.0f;
  MeshPart straight = Round(MeshShape::Lathe, 48);
  straight.points = {{1.0f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.5f}, {1.0f, 0.75f}, {1.0f, 1.0f}};
  MeshPart stepped = Round(MeshShape::Lathe, 48);  // a hard step halfway up a straight wall
  stepped.points = {{1.0f, 0.0f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.0f}};
  MeshPart star;
  star.shape = MeshShape::Extrude;
  for (int i = 0; i < 60; ++i) {
    const float angle = 2.0f * Mathf::kPi * static_cast<float>(i) / 60.0f;
    const float radius = 0.3f + 0.2f * std::pow((1.0f + std::cos(5.0f * angle)) / 2.0f, 1.6f);
    star.points.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
  }
  star.smoothAngle = 30.0f;
  const struct {
    const char* why;
    MeshPart part;
    float pixels;
    std::size_t fewest, most;  // points kept
  } cases[] = {
      {"a large dome keeps its points", dome, 1000.0f, 17, 17},
      {"a small dome keeps a few", dome, 10.0f, 3, 5},
      {"a tiny dome becomes a cone", dome, 1.5f, 2, 2},
      {"points along a straight line go at any size", straight, 1000.0f, 2, 2},
      {"a step's corners stay", stepped, 4.0f, 4, 4},
      {"a large outline keeps its points", star, 1000.0f, 60, 60},
      {"a small outline keeps its tips", star, 40.0f, 10, 40},
  };
  for (const auto& c : cases) {
    const MeshDescription coarser = DescriptionForPixels({"part", {c.part}}, 1.0f, c.pixels);
    ASSERT_EQ(coarser.parts.size(), 1u) << c.why;
    const MeshPart& part = coarser.parts[0];
    EXPECT_GE(part.points.size(), c.fewest) << c.why;
    EXPECT_LE(part.points.size(), c.most) << c.why;
    EXPECT_EQ(part.points.front(), c.part.points.front()) << c.why;
    if (c.part.shape == MeshShape::Lathe) {
      EXPECT_EQ(part.points.back(), c.part.points.back()) << c.why << ": the ends stay";
    }
    EXPECT_GT(BuildPartGeometry(part).TriangleCount(), 0) << c.why;
    // No point left out strays beyond the tolerance from the line through the rest.
    for (const Vector2& point : c.part.points) {
      float nearest = 1e9f;
      for (std::size_t i = 0; i + 1 < part.points.size() + (c.part.shape == MeshShape::Extrude ? 1 : 0);
           ++i) {
        const Vector2 from = part.points[i];
        const Vector2 to = part.points[(i + 1) % part.points.size()];
        const Vector2 along = to - from;
        const float t = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(point, from + t * along));
      }
      EXPECT_LE(nearest * c.pixels, kDetailTolerancePixels + 1e-3f) << c.why;
    }
  }
}

TEST(MeshDetailTest, LeavingProfilePointsOutKeepsShadingAsSmoothAsDescribed) {
  // A round profile with few points turns further at each: the smooth angle follows, or the
  // coarse level would shade in bands. A hard corner that would then turn smooth keeps its line.
  std::vector<Vector2> arc;
  for (int i = 0; i <= 16; ++i) {
    const float angle = Mathf::kPi * (static_cast<float>(i) / 16.0f - 0.5f);
    arc.emplace_back(std::cos(angle), std::sin(angle));
  }
  arc.front().x = 0.0f;
  arc.back().x = 0.0f;
  MeshPart ball = Round(MeshShape::Lathe, 48);
  ball.points = arc;
  ball.smoothAngle = 15.0f;  // each of the 16 steps turns 11.25 degrees
  const MeshPart coarse = DescriptionForPixels({"ball", {ball}}, 1.0f, 4.0f).parts[0];
  ASSERT_LT(coarse.points.size(), arc.size());
  // Built coarse, the normals of a ring are still the average of its two bands: no ring is split.
  const MeshGeometry built = BuildPartGeometry(coarse);
  EXPECT_EQ(built.VertexCount(), static_cast<int>(coarse.points.size()) * coarse.segments);

  // A cup whose wall leaves its nearly flat bottom at a hard corner (53 degrees against 50).
  MeshPart cup = Round(MeshShape::Lathe, 48);
  cup.points = {{0.0f, 0.0f}, {0.5f, 0.02f}, {0.8f, 0.08f}, {1.0f, 0.5f}, {1.0f, 1.0f}};
  cup.smoothAngle = 50.0f;
  const MeshPart coarseCup = DescriptionForPixels({"cup", {cup}}, 1.0f, 4.0f).parts[0];
  const MeshGeometry builtCup = BuildPartGeometry(coarseCup);
  const MeshGeometry described = BuildPartGeometry(cup);
  // Whatever was kept, the corners split as described: the same count of split rings.
  const auto splits = [](const MeshGeometry& geometry, std::size_t points, int segments) {
    return geometry.VertexCount() / segments - static_cast<int>(points);
  };
  EXPECT_EQ(splits(builtCup, coarseCup.points.size(), coarseCup.segments),
            splits(described, cup.points.size(), cup.segments));
}

TEST(MeshDetailTest, OnlyPartsCutCoarserThanDescribedStraddleTheirSurface) {
  MeshPart pencil = Round(MeshShape::Cylinder, 6);
  MeshPart bead = Round(MeshShape::Sphere, 48, 4);  // few rings as described
  const struct {
    const char* why;
    MeshPart part;
    float pixels;
    bool straddle;
  } cases[] = {
      {"a round part cut coarser", Round(MeshShape::Sphere, 48, 24), 100.0f, true},
      {"a round part as described, large on screen", Round(MeshShape::Sphere, 48, 24), 1000.0f, false},
      {"a faceted part keeps its facets where described", pencil, 10.0f, false},
      {"coarser round the axis but not along it", bead, 100.0f, false},
      {"a box", Round(MeshShape::Box, 48), 10.0f, false},
  };
  for (const auto& c : cases) {
    const MeshDescription coarser = DescriptionForPixels({"part", {c.part}}, 1.0f, c.pixels);
    ASSERT_EQ(coarser.parts.size(), 1u) << c.why;
    EXPECT_EQ(coarser.parts[0].straddle, c.straddle) << c.why;
    EXPECT_FALSE(c.part.straddle) << c.why;
  }
}

}  // namespace
}  // namespace Engine
