#include "engine/platform/platform_screen.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace Engine {
namespace {

// A phone-sized portrait screen until the window layer says otherwise, so that layout code run
// without a window (tests, tools) sees the shape the game is made for.
constexpr int kStartWidth = 720;
constexpr int kStartHeight = 1280;
constexpr float kStartDpi = 320.0F;

struct ScreenState {
  int width = kStartWidth;
  int height = kStartHeight;
  float dpi = kStartDpi;
  std::optional<ScreenOrientation> orientation;
  std::optional<PixelRect> safeArea;
  Engine::SleepTimeout sleepTimeout = Engine::SleepTimeout::SystemSetting;
  std::vector<std::pair<int, std::function<void()>>> listeners;
  int nextListenerId = 1;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

PixelRect WholeScreen(const ScreenState& state) {
  return PixelRect{0.0F, 0.0F, static_cast<float>(state.width), static_cast<float>(state.height)};
}

void NotifyChanged() {
  // A copy, so that a listener may add or remove listeners while it runs; one removed meanwhile
  // is not called any more.
  std::vector<std::pair<int, std::function<void()>>> listeners = State().listeners;
  for (auto& [id, listener] : listeners) {
    const auto& current = State().listeners;
    const bool stillListening = std::any_of(current.begin(), current.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
    if (stillListening) listener();
  }
}

}  // namespace

int Screen::Width() {
  return State().width;
}

int Screen::Height() {
  return State().height;
}

float Screen::Dpi() {
  return State().dpi;
}

ScreenOrientation Screen::Orientation() {
  const ScreenState& state = State();
  if (state.orientation) return *state.orientation;
  return state.height >= state.width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

PixelRect Screen::SafeArea() {
  const ScreenState& state = State();
  return state.safeArea.value_or(WholeScreen(state));
}

SleepTimeout Screen::SleepTimeout() {
  return State().sleepTimeout;
}

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("[Screen] ignoring the screen size {} x {}", width, height);
    return;
  }
  ScreenState& state = State();
  if (state.width == width && state.height == height) return;
  state.width = width;
  state.height = height;
  state.safeArea.reset();
  NotifyChanged();
}

void Screen::SetDpi(float dpi) {
  if (!(dpi > 0.0F)) {
    Log::Warning("[Screen] ignoring the density {} dpi", dpi);
    return;
  }
  State().dpi = dpi;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  State().orientation = orientation;
}

void Screen::SetSafeArea(const PixelRect& area) {
  ScreenState& state = State();
  const PixelRect screen = WholeScreen(state);
  const float left = std::max(area.x, screen.x);
  const float bottom = std::max(area.y, screen.y);
  const float right = std::min(area.XMax(), screen.XMax());
  const float top = std::min(area.YMax(), screen.YMax());
  PixelRect clipped = screen;
  // Written so that NaN fails the test too.
  if (right > left && top > bottom) {
    clipped = PixelRect{left, bottom, right - left, top - bottom};
  } else {
    Log::Warning(
        "[Screen] the safe area ({}, {}, {} x {}) lies outside the {} x {} screen; using the whole screen",
        area.x, area.y, area.width, area.height, state.width, state.height);
  }
  if (SafeArea() == clipped) return;
  state.safeArea = clipped;
  NotifyChanged();
}

void Screen::SetSleepTimeout(Engine::SleepTimeout timeout) {
  State().sleepTimeout = timeout;
}

int Screen::AddChangedListener(std::function<void()> listener) {
  ScreenState& state = State();
  const int id = state.nextListenerId++;
  state.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Screen::RemoveChangedListener(int id) {
  std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Screen::Reset() {
  ScreenState& state = State();
  state.width = kStartWidth;
  state.height = kStartHeight;
  state.dpi = kStartDpi;
  state.orientation.reset();
  state.safeArea.reset();
  state.sleepTimeout = Engine::SleepTimeout::SystemSetting;
}

}  // namespace Engine
