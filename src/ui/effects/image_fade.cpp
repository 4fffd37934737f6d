/*
 * Tweens the alpha through callbacks that hold a copy of the handle and look the image up anew, so
 * it may be destroyed in mid-fade.
 */
#include "ui/effects/image_fade.h"

#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"

namespace TavUI {

Engine::TweenHandle FadeImageAlpha(const Engine::Handle<Engine::Image>& image, float alpha, float duration) {
  Engine::EngineServices* services = Engine::EngineServices::Current();
  if (services == nullptr || !image) {
    Engine::Log::Warning("FadeImageAlpha: {}, no fade", services == nullptr ? "no engine" : "no image");
    return {};
  }
  return Engine::Tweens::To<float>(
             services->Tweens(), [image] { return image ? image->GetColor().a : 0.0f; },
             [image](const float& value) {
               if (Engine::Image* live = image.Get()) {
                 // The current colour is read back on each update, so a change of red, green or
                 // blue made during the fade survives.
                 Engine::Color color = live->GetColor();
                 color.a = value;
                 live->SetColor(color);
               }
             },
             alpha, duration)
      .SetTarget(image.Get())
      .SetAlive([image] { return static_cast<bool>(image); });
}

}  // namespace TavUI
