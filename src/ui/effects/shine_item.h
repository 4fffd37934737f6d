#pragma once
// ShineItem: a blinking image. At start its alpha fades toward 1 and back, half a second each
// way, for 15 half-cycles on game time, so the blink ends fully shown.

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"

namespace TavUI {

class ShineItem final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShineItem)

 public:
  static void Describe(Engine::ComponentDescriptor<ShineItem>& d) { d.Field("image", &ShineItem::image); }

  Engine::Handle<Engine::Image> image;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::TweenHandle blink_;
};

}  // namespace TavUI
