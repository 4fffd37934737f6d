/*
 * Applies app-wide settings from Awake, so the component that wakes last decides the frame rate.
 */
#include "foundation/scene/common_player_setting.h"

#include "engine/platform/platform.h"
#include "engine/platform/platform_screen.h"

namespace DovelUtility {

void CommonPlayerSetting::Awake() {
  Engine::Application::SetTargetFrameRate(targetFrameRate);
  if (neverSleep) Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
}

}  // namespace DovelUtility
