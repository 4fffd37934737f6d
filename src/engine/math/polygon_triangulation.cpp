#include "engine/math/polygon_triangulation.h"

#include <algorithm>
#include <numeric>

namespace Engine {

namespace {

float Cross(Vector2 origin, Vector2 a, Vector2 b) {
  return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// Inside or on the edges of the counter-clockwise triangle abc.
bool InTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, point) >= 0.0f && Cross(b, c, point) >= 0.0f && Cross(c, a, point) >= 0.0f;
}

}  // namespace

float SignedDoubleArea(std::span<const Vector2> polygon) {
  float area = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i];
    const Vector2 b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

std::optional<std::vector<std::uint32_t>> TriangulatePolygon(std::span<const Vector2> polygon) {
  if (polygon.size() < 3) return std::nullopt;
  const float area = SignedDoubleArea(polygon);
  if (area == 0.0f) return std::nullopt;
  std::vector<std::uint32_t> remaining(polygon.size());
  std::iota(remaining.begin(), remaining.end(), 0u);
  if (area < 0.0f) std::reverse(remaining.begin(), remaining.end());

  std::vector<std::uint32_t> triangles;
  triangles.reserve((polygon.size() - 2) * 3);
  std::size_t failures = 0;
  std::size_t i = 0;
  while (remaining.size() > 3) {
    const std::size_t count = remaining.size();
    const std::uint32_t prev = remaining[(i + count - 1) % count];
    const std::uint32_t cur = remaining[i % count];
    const std::uint32_t next = remaining[(i + 1) % count];
    const Vector2 a = polygon[prev];
    const Vector2 b = polygon[cur];
    const Vector2 c = polygon[next];
    const float turn = Cross(a, b, c);
    bool ear = turn > 0.0f;
    for (std::size_t k = 0; ear && k < count; ++k) {
      const std::uint32_t other = remaining[k];
      if (other == prev || other == cur || other == next) continue;
      // A point sitting exactly on a corner (a touching outline) would block every ear; only
      // points strictly different from the corners count.
      const Vector2 p = polygon[other];
      if (p == a || p == b || p == c) continue;
      if (InTriangle(p, a, b, c)) ear = false;
    }
    if (ear || turn == 0.0f) {
      // A straight corner is dropped without a triangle; it adds no area.
      if (ear) triangles.insert(triangles.end(), {prev, cur, next});
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i % count));
      failures = 0;
      if (i >= remaining.size()) i = 0;
      continue;
    }
    ++i;
    if (i >= remaining.size()) i = 0;
    if (++failures > remaining.size()) return std::nullopt;  // a full round without an ear
  }
  if (Cross(polygon[remaining[0]], polygon[remaining[1]], polygon[remaining[2]]) > 0.0f)
    triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
  if (triangles.empty()) return std::nullopt;
  return triangles;
}

}  // namespace Engine
