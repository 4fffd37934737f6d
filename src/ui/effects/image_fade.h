#pragma once
// A fade of an image's alpha on the engine's tween manager, keyed by the image (so
// TweenManager::Kill(image) stops it) and dying quietly with it. Scaled time, the library's
// default ease. An empty handle (logged) without an engine.

#include "engine/object/handle.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"

namespace TavUI {

Engine::TweenHandle FadeImageAlpha(const Engine::Handle<Engine::Image>& image, float alpha, float duration);

}  // namespace TavUI
