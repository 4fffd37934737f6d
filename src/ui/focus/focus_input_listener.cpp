/*
 * Polls the keys once per frame and turns them into events for arrows, OK, back, menu and home.
 * The static queries map each action to its keys, and Update invokes the events in a fixed order,
 * arrows first. Only the OK release is filtered: delayTime_ holds the time since the last accepted
 * one, and releases that come too soon go to a separate event.
 */
#include "ui/focus/focus_input_listener.h"

#include <algorithm>
#include <array>

#include "engine/input/input.h"
#include "engine/time/time.h"

namespace TavPlugin::Focus {

namespace {
using Engine::KeyCode;

// Some TV remotes send their OK button as code 10, which has no name in the key table.
constexpr KeyCode kRemoteOk = static_cast<KeyCode>(10);
constexpr std::array<KeyCode, 3> kOkKeys = {KeyCode::Return, KeyCode::JoystickButton0, kRemoteOk};
constexpr std::array<KeyCode, 4> kBackKeys = {KeyCode::Escape, KeyCode::Pause, KeyCode::JoystickButton11,
                                              KeyCode::JoystickButton1};

template <std::size_t N>
bool AnyDown(const std::array<KeyCode, N>& keys) {
  // Several keys of one group changing in the same frame count as one event.
  return std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Engine::Input::GetKeyDown(key); });
}
template <std::size_t N>
bool AnyUp(const std::array<KeyCode, N>& keys) {
  return std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Engine::Input::GetKeyUp(key); });
}
}  // namespace

bool FocusInputListener::IsLeftArrow() {
  // Arrows act on release, as do menu and home, so holding one down does not repeat it.
  return Engine::Input::GetKeyUp(KeyCode::LeftArrow);
}
bool FocusInputListener::IsRightArrow() {
  return Engine::Input::GetKeyUp(KeyCode::RightArrow);
}
bool FocusInputListener::IsUpArrow() {
  return Engine::Input::GetKeyUp(KeyCode::UpArrow);
}
bool FocusInputListener::IsDownArrow() {
  return Engine::Input::GetKeyUp(KeyCode::DownArrow);
}
bool FocusInputListener::IsPointerDown() {
  return AnyDown(kOkKeys);
}
bool FocusInputListener::IsPointerUp() {
  return AnyUp(kOkKeys);
}
bool FocusInputListener::IsBackDown() {
  return AnyDown(kBackKeys);
}
bool FocusInputListener::IsBackUp() {
  return AnyUp(kBackKeys);
}
bool FocusInputListener::IsMenuUp() {
  return Engine::Input::GetKeyUp(KeyCode::Menu) || Engine::Input::GetKeyUp(KeyCode::RightControl);
}
bool FocusInputListener::IsHomeUp() {
  return Engine::Input::GetKeyUp(KeyCode::Home);
}

void FocusInputListener::Update() {
  // Unscaled, so the filter also runs out while the game is paused. Capping at the delay keeps the
  // sum from growing and still meets the >= test below.
  delayTime_ = std::min(delayTime_ + Engine::Time::UnscaledDeltaTime(), PointerDownDelay());
  // All four are read before any handler runs, so the timer decision below rests on the same
  // readings as the events.
  const bool right = IsRightArrow();
  const bool up = IsUpArrow();
  const bool left = IsLeftArrow();
  const bool down = IsDownArrow();
  if (right) OnRight.Invoke();
  if (up) OnUp.Invoke();
  if (left) OnLeft.Invoke();
  if (down) OnDown.Invoke();
  // A bounce repeats one press on one control. An arrow between two OKs shows two presses, the
  // second meant for the control the arrow moved to: it must click at once.
  if (right || up || left || down) delayTime_ = PointerDownDelay();
  // The press is not filtered, so a bounce still sends it; the release that follows ends in
  // exactly one of the two events below.
  if (IsPointerDown()) OnPointerDown.Invoke();
  if (IsPointerUp()) {
    if (delayTime_ >= PointerDownDelay()) {
      // Only an accepted release restarts the timer. With a delay of 0.3 s, releases at 0, 0.2 and
      // 0.35 s give accept, drop, accept: the dropped one does not prolong the window.
      delayTime_ = 0.0f;
      OnPointerUp.Invoke();
    } else {
      OnPointerUpDropped.Invoke();
    }
  }
  if (IsBackDown()) OnBackDown.Invoke();
  if (IsBackUp()) OnBackUp.Invoke();
  if (IsMenuUp()) OnMenu.Invoke();
  if (IsHomeUp()) OnHome.Invoke();
}

}  // namespace TavPlugin::Focus
