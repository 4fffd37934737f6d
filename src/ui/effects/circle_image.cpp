/*
 * Builds a fan of triangles (disc) or a band of quads (ring) round the pivot and, in the same
 * pass, records the outlines that pointer tests read later. OnPopulateMesh refills both outline
 * vectors on each build, so ContainsLocalPoint answers for the last mesh, not for fields changed
 * since. Update pulls thickness into range and asks for a rebuild when that changed it.
 */
#include "ui/effects/circle_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/object/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/vertex_helper.h"

namespace TavUI {
namespace {

// Edges of a closed polygon that a ray from point towards +x crosses.
int Crossings(const std::vector<Engine::Vector2>& polygon, Engine::Vector2 point) {
  int count = 0;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Engine::Vector2 a = polygon[i];
    // The modulo joins the last point back to the first; an empty polygon never reaches it.
    const Engine::Vector2 b = polygon[(i + 1) % n];
    // A point level with the ray counts as below it, so a corner the ray passes through counts
    // once, not twice. Level edges are skipped here too, which keeps the division below from being
    // by zero.
    if ((a.y <= point.y) == (b.y <= point.y)) continue;
    if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) ++count;
  }
  return count;
}

}  // namespace

void CircleImage::Update() {
  const float half = GetRectTransform().GetRect().width / 2.0f;
  // std::clamp needs its bounds in order, hence the floor of 0 under half. At width 100 a
  // thickness of 80 becomes 50.
  const float clamped = std::clamp(thickness, 0.0f, std::max(half, 0.0f));
  if (clamped != thickness) {
    thickness = clamped;
    SetVerticesDirty();
  }
}

void CircleImage::OnPopulateMesh(Engine::VertexHelper& vertices) {
  vertices.Clear();
  innerVertices.clear();
  outterVertices.clear();
  const Engine::RectTransform& rect = GetRectTransform();
  const float width = rect.GetRect().width;
  const float height = rect.GetRect().height;
  const float outer = width * rect.Pivot().x;
  const int n = std::max(segements, 0);
  const int k = static_cast<int>(fillPercent * static_cast<float>(n));
  const bool whole = fillPercent == 1.0f;
  const float step = n > 0 ? 2.0f * std::numbers::pi_v<float> / static_cast<float>(n) : 0.0f;

  const Engine::Sprite* sprite = ActiveSprite();
  const Engine::Vector4 uv = sprite != nullptr ? sprite->OuterUV() : Engine::Vector4(0.0f);
  const Engine::Vector2 uvCentre{(uv.x + uv.z) / 2.0f, (uv.y + uv.w) / 2.0f};
  const Engine::Vector2 uvPerUnit{width > 0.0f ? (uv.z - uv.x) / width : 0.0f,
                                  height > 0.0f ? (uv.w - uv.y) / height : 0.0f};
  const Engine::Color32 colour = VertexColor();
  // The pivot takes the middle of the sprite's UVs: at width 100 and UVs 0 to 1, x = 50 maps to
  // 0.5 + 50 * 0.01 = 1.
  auto add = [&](Engine::Vector2 p) { vertices.AddVert({p.x, p.y, 0.0f}, colour, uvCentre + p * uvPerUnit); };
  auto at = [&](float radius, int i) {
    const float angle = static_cast<float>(i) * step;
    return Engine::Vector2{radius * std::cos(angle), radius * std::sin(angle)};
  };

  if (fill) {
    add({0.0f, 0.0f});
    for (int i = 0; i < k; ++i) {
      const Engine::Vector2 p = at(outer, i);
      add(p);
      outterVertices.push_back(p);
    }
    // Vertex 0 is the centre and 1..k the rim, so k points give k - 1 wedges; a full turn needs
    // the closing one below.
    for (int j = 1; j < k; ++j)
      vertices.AddTriangle(j, 0, j + 1);
    if (whole && k > 0) vertices.AddTriangle(k, 0, 1);
    // A part disc is a wedge: its outline runs through the centre, not along the chord.
    if (!whole && k > 0) outterVertices.insert(outterVertices.begin(), Engine::Vector2{0.0f, 0.0f});
    return;
  }

  const float inner = outer - thickness;
  for (int i = 0; i < k; ++i) {
    const Engine::Vector2 in = at(inner, i);
    const Engine::Vector2 out = at(outer, i);
    add(in);
    innerVertices.push_back(in);
    add(out);
    outterVertices.push_back(out);
  }
  // Inner points have even indices and outer ones odd, so step i owns 2i and 2i + 1 and shares the
  // next pair with its neighbour.
  for (int i = 0; i + 1 < k; ++i) {
    const int m = 2 * i;
    vertices.AddTriangle(m + 1, m, m + 3);
    vertices.AddTriangle(m, m + 2, m + 3);
  }
  if (whole && k > 0) {
    vertices.AddTriangle(2 * k - 1, 2 * k - 2, 1);
    vertices.AddTriangle(2 * k - 2, 0, 1);
  }
  if (!whole && k > 0) {
    // A part ring is one band: out along the outer arc, back along the inner one.
    outterVertices.insert(outterVertices.end(), innerVertices.rbegin(), innerVertices.rend());
    innerVertices.clear();
  }
}

bool CircleImage::ContainsLocalPoint(Engine::Vector2 local) const {
  // In a full ring with radii 40 and 50, (45, 0) crosses only the outer rim: 1, a hit. (0, 0)
  // crosses both: 2, so the hole is a miss.
  return (Crossings(innerVertices, local) + Crossings(outterVertices, local)) % 2 == 1;
}

bool CircleImage::IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                         const Engine::Camera* eventCamera) const {
  if (ActiveSprite() == nullptr) return true;
  Engine::Vector2 local;
  if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint,
                                                                        eventCamera, local))
    return false;
  return ContainsLocalPoint(local);
}

}  // namespace TavUI
