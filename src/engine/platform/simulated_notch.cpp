#include "engine/platform/simulated_notch.h"

#include <cmath>

#include "engine/log.h"

namespace Engine {
namespace {

// iPhone X in pixels: the screen, and the insets it reports.
constexpr float kLongSide = 2436.0F;
constexpr float kShortSide = 1125.0F;
constexpr float kNotch = 132.0F;
constexpr float kHomeIndicatorPortrait = 102.0F;
constexpr float kHomeIndicatorLandscape = 63.0F;

float Scaled(float inset, float reference, int size) {
  return std::round(inset / reference * static_cast<float>(size));
}

}  // namespace

SimulatedNotch::SimulatedNotch() {
  listenerId_ = Screen::AddChangedListener([this] { Apply(); });
  Apply();
  const PixelRect safe = Screen::SafeArea();
  Log::Info("[Screen] simulating a notch: safe area ({}, {}, {} x {}) of {} x {}", safe.x, safe.y, safe.width,
            safe.height, Screen::Width(), Screen::Height());
}

SimulatedNotch::~SimulatedNotch() {
  Screen::RemoveChangedListener(listenerId_);
  Screen::SetSafeArea(
      {0.0F, 0.0F, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

PixelRect SimulatedNotch::SafeAreaFor(int width, int height) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  if (height >= width) {
    const float top = Scaled(kNotch, kLongSide, height);
    const float bottom = Scaled(kHomeIndicatorPortrait, kLongSide, height);
    return {0.0F, bottom, w, h - top - bottom};
  }
  const float side = Scaled(kNotch, kLongSide, width);
  const float bottom = Scaled(kHomeIndicatorLandscape, kShortSide, height);
  return {side, bottom, w - 2.0F * side, h - bottom};
}

void SimulatedNotch::Apply() {
  // Only a new size: the safe area set here notifies again, and whatever sets one for the same
  // size afterwards is left alone.
  if (Screen::Width() == appliedWidth_ && Screen::Height() == appliedHeight_) return;
  appliedWidth_ = Screen::Width();
  appliedHeight_ = Screen::Height();
  Screen::SetSafeArea(SafeAreaFor(appliedWidth_, appliedHeight_));
}

}  // namespace Engine
