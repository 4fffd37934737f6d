#pragma once
// UVMove: scrolls a renderer's texture by Speed texture units a second of game time (flowing water,
// drifting clouds). By default it moves the shared material, so every renderer using it scrolls
// together; with SharedMaterial unset the renderer gets a copy of its own.

#include <string>

#include "engine/math/math.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"

namespace TavUI {

class UVMove final : public Engine::Behaviour {
  ENGINE_COMPONENT(UVMove)

 public:
  static void Describe(Engine::ComponentDescriptor<UVMove>& d) {
    d.Field("Speed", &UVMove::Speed)
        .Field("PropertyName", &UVMove::PropertyName)
        .Field("Renderer", &UVMove::Renderer)
        .Field("SharedMaterial", &UVMove::SharedMaterial);
  }

  Engine::Vector2 Speed{0.0f, 0.0f};
  // Materials have one texture, the main one; any other name is logged once and nothing moves.
  std::string PropertyName = "_MainTex";
  Engine::Handle<Engine::MeshRenderer> Renderer;
  bool SharedMaterial = true;

  // The offset given to the material last frame, kept within 0..1 (a repeating texture looks the
  // same, and the value never grows until float steps show).
  Engine::Vector2 Offset() const { return offset_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Vector2 offset_{0.0f, 0.0f};
  bool warned_ = false;
};

}  // namespace TavUI
