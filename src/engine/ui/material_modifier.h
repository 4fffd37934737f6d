#pragma once
// IMaterialModifier: a component that swaps the material the graphic on its object renders with
// (a stencil mask gives its own graphic a stencil-writing material). Called in component order
// from Graphic::MaterialForRendering, each with what the previous one returned.

#include <memory>

namespace Engine {

struct UiMaterial;

class IMaterialModifier {
 public:
  virtual ~IMaterialModifier() = default;
  virtual std::shared_ptr<UiMaterial> GetModifiedMaterial(
      const std::shared_ptr<UiMaterial>& baseMaterial) = 0;
};

}  // namespace Engine
