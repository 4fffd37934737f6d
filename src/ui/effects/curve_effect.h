#pragma once
// CurveEffect: bends a graphic's mesh (a title's letters) along m_Curve: each vertex rises by the
// curve at its place across the text (TextArea: the vertices' own extent; FullRect: the rect's)
// times m_Strength. The default curve is an arch from 0 up to 0.5 in the middle and back to 0. A
// mesh with no width is left as it is.

#include "engine/math/animation_curve.h"
#include "engine/object/component_registry.h"
#include "engine/ui/text_mesh_effect.h"

namespace TavUI {

class CurveEffect final : public Engine::TextMeshEffect {
  ENGINE_COMPONENT(CurveEffect)

 public:
  enum class CurveMode { TextArea = 0, FullRect = 1 };

  static void Describe(Engine::ComponentDescriptor<CurveEffect>& d) {
    d.Field("m_CurveMode", &CurveEffect::m_CurveMode,
            {{"TextArea", CurveMode::TextArea}, {"FullRect", CurveMode::FullRect}})
        .Field("m_Curve", &CurveEffect::m_Curve)
        .Field("m_Strength", &CurveEffect::m_Strength);
  }

  static Engine::AnimationCurve DefaultCurve();

  CurveMode m_CurveMode = CurveMode::TextArea;
  Engine::AnimationCurve m_Curve = DefaultCurve();
  float m_Strength = 1.0f;

  const Engine::AnimationCurve& curve() const { return m_Curve; }
  // Curves cannot be compared cheaply: every write rebuilds the graphic.
  void set_curve(Engine::AnimationCurve value);
  float strength() const { return m_Strength; }
  void set_strength(float value);

  void ModifyMesh(Engine::VertexHelper& vertices) override;
};

}  // namespace TavUI
