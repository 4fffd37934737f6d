/*
 * Shifts vertices vertically in the mesh's triangle list, then replaces the mesh with the result.
 * The setters request a rebuild, which a direct write to the public fields does not do here.
 */
#include "ui/effects/curve_effect.h"

#include <algorithm>
#include <vector>

#include "engine/object/rect_transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_vertex.h"
#include "engine/ui/vertex_helper.h"

namespace TavUI {

Engine::AnimationCurve CurveEffect::DefaultCurve() {
  // The end slopes of 2 and -2 are what lift the middle to 0.5, as both keys have the value 0.
  return Engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 0.0f, -2.0f, 0.0f}});
}

void CurveEffect::set_curve(Engine::AnimationCurve value) {
  m_Curve = std::move(value);
  RefreshGraphic();
}

void CurveEffect::set_strength(float value) {
  if (value == m_Strength) return;
  m_Strength = value;
  RefreshGraphic();
}

void CurveEffect::ModifyMesh(Engine::VertexHelper& vertices) {
  if (!IsActiveAndEnabled()) return;
  std::vector<Engine::UIVertex> stream;
  vertices.GetUIVertexStream(stream);
  if (stream.empty()) return;
  float xMin = std::min(stream.front().position.x, stream.back().position.x);
  float xMax = std::max(stream.front().position.x, stream.back().position.x);
  if (m_CurveMode == CurveMode::FullRect) {
    const Engine::Graphic* graphic = TargetGraphic();
    if (graphic == nullptr) return;
    const Engine::Rect rect = graphic->GetRectTransform().GetRect();
    xMin = rect.x;
    xMax = rect.x + rect.width;
  } else {
    for (const Engine::UIVertex& vertex : stream) {
      xMin = std::min(xMin, vertex.position.x);
      xMax = std::max(xMax, vertex.position.x);
    }
  }
  // No width, no place across it to read the curve at.
  if (!(xMax > xMin)) return;
  // With x from 0 to 200, a vertex at 50 reads the curve at 0.25; the default gives 0.375 there,
  // so strength 10 lifts it by 3.75.
  for (Engine::UIVertex& vertex : stream)
    vertex.position.y += m_Curve.Evaluate((vertex.position.x - xMin) / (xMax - xMin)) * m_Strength;
  vertices.Clear();
  vertices.AddUIVertexTriangleStream(stream);
}

}  // namespace TavUI
