/*
 * Runs a yoyo alpha tween on the image and kills it on destruction.
 */
#include "ui/effects/shine_item.h"

#include "ui/effects/image_fade.h"

namespace TavUI {

void ShineItem::Start() {
  if (!image) return;
  blink_ = FadeImageAlpha(image, 1.0f, 0.5f).SetLoops(15, Engine::LoopType::Yoyo);
}

void ShineItem::OnDestroy() {
  blink_.Kill();
}

}  // namespace TavUI
