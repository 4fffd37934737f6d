#pragma once
// Inspection aids: copy a mask's rect or a graphic's stencil state into plain fields each frame,
// where a debugger or a log line can read them. Not for shipped templates: DebugStencilInfo
// rebuilds its graphic every frame.

#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_material.h"

namespace TavUI {

class DebugRectMask2D final : public Engine::Behaviour {
  ENGINE_COMPONENT(DebugRectMask2D)

 public:
  static void Describe(Engine::ComponentDescriptor<DebugRectMask2D>& d) {
    d.Field("Mask", &DebugRectMask2D::Mask);
  }

  Engine::Handle<Engine::RectMask2D> Mask;
  Engine::Rect MaskRect;

 protected:
  void Update() override;
};

class DebugStencilInfo final : public Engine::Behaviour {
  ENGINE_COMPONENT(DebugStencilInfo)

 public:
  static void Describe(Engine::ComponentDescriptor<DebugStencilInfo>&) {}

  std::shared_ptr<Engine::UiMaterial> mat;
  int comp = 0;
  float compF = 0.0f;
  std::string matName;
  float stencil = 0.0f;
  int pass = 0;
  float passF = 0.0f;
  float w = 0.0f;
  float r = 0.0f;
  int stencil_Calc = 0;

 protected:
  void Update() override;
};

}  // namespace TavUI
