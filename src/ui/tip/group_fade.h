#pragma once
// A canvas group's alpha tweened on the running game's tweens, keyed by the group, so that
// TweenManager::Kill(group) stops every fade of it. The tween dies quietly with the group.

#include "engine/object/handle.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas_group.h"

namespace TavUI {

// An empty handle (logged) without the engine's services.
Engine::TweenHandle FadeGroup(Engine::Handle<Engine::CanvasGroup> group, float alpha, float duration);
// Kills the group's fades without completing them; nothing without the engine's services.
void KillGroupFades(const Engine::CanvasGroup* group);

}  // namespace TavUI
