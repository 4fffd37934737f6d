#pragma once
// PotSprite: a picture drawn as a flat quad in the 3D scene (the home page's wallpaper behind the
// board). Size is in pixels, 100 to a scene unit, centred on the object. The quad is built lazily
// in LateUpdate, so several changes in one frame rebuild it once; setting a value it already has
// changes nothing.

#include <cstdint>
#include <memory>

#include "engine/math/math.h"
#include "engine/mesh/material.h"
#include "engine/mesh/mesh.h"
#include "engine/mesh/texture_2d.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace TavUI {

class PotSprite final : public Engine::Behaviour {
  ENGINE_COMPONENT(PotSprite)

 public:
  static void Describe(Engine::ComponentDescriptor<PotSprite>& d) {
    d.Property("Color", &PotSprite::SetColor)
        .Property("Size", &PotSprite::SetSize)
        .Property("Transparent", &PotSprite::SetTransparent);
  }

  // The shader names the material takes; both draw unlit and from either side.
  static constexpr const char* kTransparentShader = "Unlit/Sprite/Transparent";
  static constexpr const char* kOpaqueShader = "Unlit/Sprite/Opaque";

  PotSprite() = default;
  PotSprite(const PotSprite& other);

  const std::shared_ptr<Engine::Texture2D>& Texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Engine::Texture2D> texture);
  Engine::Color GetColor() const { return color_; }
  // Takes effect with the next rebuild (a change of texture, size or transparency).
  void SetColor(Engine::Color color) { color_ = color; }
  Engine::Vector2 Size() const { return size_; }
  void SetSize(Engine::Vector2 size);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  const std::shared_ptr<Engine::Mesh>& QuadMesh() const { return mesh_; }
  const std::shared_ptr<Engine::Material>& QuadMaterial() const { return material_; }
  // How often the quad was built, for tests and the wallpaper's checks.
  int RebuildCount() const { return rebuilds_; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Rebuild();

  std::shared_ptr<Engine::Texture2D> texture_;
  Engine::Color color_ = Engine::Color::white;
  Engine::Vector2 size_{100.0f, 100.0f};
  bool transparent_ = false;
  std::shared_ptr<Engine::Mesh> mesh_;
  std::shared_ptr<Engine::Material> material_;
  bool needsUpdate_ = false;
  int rebuilds_ = 0;
};

}  // namespace TavUI
