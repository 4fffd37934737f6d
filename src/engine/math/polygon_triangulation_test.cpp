/*
 * Verifies triangulation by its result, not by which triangles were chosen: the pieces must each
 * run counter-clockwise and their areas must add up to the area of the outline. Outlines that
 * enclose no net area must yield no value.
 */
#include "engine/math/polygon_triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

float TriangleArea(const std::vector<Vector2>& polygon, const std::vector<std::uint32_t>& triangles) {
  float area = 0.0f;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vector2 a = polygon[triangles[i]];
    const Vector2 b = polygon[triangles[i + 1]];
    const Vector2 c = polygon[triangles[i + 2]];
    // The cross product of two edges is twice the signed area, so one number serves both the
    // winding check and the sum.
    const float doubled = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    EXPECT_GT(doubled, 0.0f) << "triangle " << i / 3 << " is not counter-clockwise";
    area += doubled * 0.5f;
  }
  return area;
}

TEST(PolygonTriangulationTest, CoversTheAreaOfConvexAndConcaveOutlines) {
  const struct {
    const char* label;
    std::vector<Vector2> polygon;
    float area;
  } cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f},
      {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0f},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f},
      {"straight corner on an edge", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 2.0f},
      {"comb",
       {{0, 0},
        {3, 0},
        {3, 2},
        {2.5f, 2},
        {2.5f, 0.5f},
        {2, 0.5f},
        {2, 2},
        {1, 2},
        {1, 0.5f},
        {0.5f, 0.5f},
        {0.5f, 2},
        {0, 2}},
       6.0f - 2 * 0.5f * 1.5f},
  };
  // The expected area of the comb is its 3 by 2 box less two notches of 0.5 by 1.5: 6 - 1.5 = 4.5.
  for (const auto& c : cases) {
    const auto triangles = TriangulatePolygon(c.polygon);
    ASSERT_TRUE(triangles.has_value()) << c.label;
    EXPECT_NEAR(TriangleArea(c.polygon, *triangles), c.area, 1e-4f) << c.label;
  }
}

TEST(PolygonTriangulationTest, RefusesOutlinesWithoutAnInside) {
  EXPECT_FALSE(TriangulatePolygon(std::vector<Vector2>{{0, 0}, {1, 1}}));
  EXPECT_FALSE(TriangulatePolygon(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}}));
  // The two lobes wind in opposite directions, so the signed area sums to 0 - 1 + 1 + 0 = 0, just
  // as it does for the collinear points above.
  EXPECT_FALSE(TriangulatePolygon(std::vector<Vector2>{{0, 0}, {1, 1}, {1, 0}, {0, 1}}));  // a bow tie
}

}  // namespace
}  // namespace Engine
