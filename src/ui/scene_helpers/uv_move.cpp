/*
 * Advances a private offset by Speed and the frame time, then writes it over the material's
 * textureOffset. Movers sharing one material therefore replace each other's offset and do not add
 * up.
 */
#include "ui/scene_helpers/uv_move.h"

#include <cmath>

#include "engine/log.h"
#include "engine/time/time.h"

namespace TavUI {
namespace {

// floor rounds downwards, so negative values wrap up into the range: -0.75 - (-1) = 0.25.
float Wrap01(float value) {
  return value - std::floor(value);
}

}  // namespace

void UVMove::Start() {
  if (Renderer.Get() == nullptr)
    Renderer = Engine::Handle<Engine::MeshRenderer>(GetComponent<Engine::MeshRenderer>());
}

void UVMove::Update() {
  Engine::MeshRenderer* renderer = Renderer.Get();
  if (renderer == nullptr) return;
  if (PropertyName != "_MainTex") {
    if (!warned_) Engine::Log::Warning("[UVMove] '{}': no texture \"{}\" to move", Name(), PropertyName);
    warned_ = true;
    return;
  }
  const std::shared_ptr<Engine::Material> material =
      SharedMaterial ? renderer->SharedMaterial() : renderer->GetMaterial();
  if (material == nullptr) return;
  const Engine::Vector2 step = Speed * Engine::Time::DeltaTime();
  offset_ = {Wrap01(offset_.x + step.x), Wrap01(offset_.y + step.y)};
  material->textureOffset = offset_;
}

}  // namespace TavUI
