/*
 * Turns a stream of input events into one fixed picture per frame. BeginFrame clears the last
 * frame's edges, joins carried touch events, queued events and those the sources hand in, and
 * applies them in that order; the queries then read bitsets indexed by key code and a touch list
 * built at the end. Mouse buttons share the key bitsets, and mouse button 0 and finger 0 feed each
 * other. A touch event that would change a finger's phase twice in one frame is deferred to the
 * head of the next frame's events.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/log.h"

namespace Engine {
namespace {

// Covers Mouse0 to Mouse6, codes 323 to 329; a larger count would reach into JoystickButton0 at
// 330.
constexpr int kMouseButtonCount = 7;

// Has no range check, and neither has the bitset's operator[], so the key must be known to be
// valid before it gets here.
std::size_t KeyIndex(KeyCode key) {
  return static_cast<std::size_t>(key);
}

KeyCode MouseKey(int button) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool IsValidMouseButton(int button) {
  return button >= 0 && button < kMouseButtonCount;
}

// Joins lambdas into one callable, from which std::visit picks the overload for the event type
// held. Without the using declaration the inherited call operators would be ambiguous.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

}  // namespace

void InputState::Queue(const InputEvent& event) {
  queued_.push_back(event);
}

// Adding a source again does nothing, so its events are not collected twice in a frame.
void InputState::AddSource(InputEventSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) != sources_.end()) return;
  sources_.push_back(&source);
  source.Attached(frame_);
}

void InputState::RemoveSource(InputEventSource& source) {
  std::erase(sources_, &source);
}

void InputState::BeginFrame() {
  ++frame_;
  StartFrame();

  // Carried events go first: a finger's postponed Up has to apply before a newer Down of the same
  // finger.
  std::vector<InputEvent> events = std::move(carried_);
  carried_.clear();
  const std::size_t carriedCount = events.size();
  events.insert(events.end(), queued_.begin(), queued_.end());
  queued_.clear();
  for (InputEventSource* source : sources_)
    source->CollectEvents(frame_, events);

  // A carried event can be deferred again. With down, up, down, up in one frame, the phases come
  // out as Began, Ended, Began, Ended over four frames.
  std::vector<InputEvent> deferred;
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Carried touch events were mirrored to mouse button 0 when they first arrived.
    if (i < carriedCount) {
      ApplyTouch(std::get<TouchEvent>(events[i]), deferred);
    } else {
      Apply(events[i], deferred);
    }
  }
  carried_ = std::move(deferred);
  FinishFrame();
}

// Clears what belongs to one frame. held_ and taken_ stay, since a held key and the mark on a
// press outlive the frame.
void InputState::StartFrame() {
  pressed_.reset();
  released_.reset();
  scrollDelta_ = glm::vec2(0.0F);
  // An ended touch was kept for one frame so that it could be read; dropping it here also frees
  // its finger id for a new Down.
  std::erase_if(tracks_, [](const TouchTrack& track) { return !track.held; });
  for (TouchTrack& track : tracks_) {
    track.positionAtFrameStart = track.touch.position;
    track.changedPhase = false;
  }
}

void InputState::FinishFrame() {
  touches_.clear();
  for (TouchTrack& track : tracks_) {
    Touch& touch = track.touch;
    if (track.held) {
      // A track that is still held can only have changed phase by beginning, because ending clears
      // held.
      if (track.changedPhase) {
        touch.phase = TouchPhase::Began;
      } else {
        // Compares the end of the frame with its start, so a finger that moves away and comes back
        // reads as Stationary.
        touch.phase =
            touch.position != track.positionAtFrameStart ? TouchPhase::Moved : TouchPhase::Stationary;
      }
    }
    touch.deltaPosition =
        touch.phase == TouchPhase::Began ? glm::vec2(0.0F) : touch.position - track.positionAtFrameStart;
    touches_.push_back(touch);
  }
}

void InputState::Apply(const InputEvent& event, std::vector<InputEvent>& deferred) {
  std::visit(
      Overloaded{
          [&](const KeyEvent& key) {
            if (!IsValidKeyCode(key.key)) {
              Log::Warning("[Input] dropped an event of the invalid key code {}", static_cast<int>(key.key));
              return;
            }
            if (!key.repeat) ApplyKey(key.key, key.down);
          },
          [&](const MouseButtonEvent& mouse) {
            if (!IsValidMouseButton(mouse.button)) {
              Log::Warning("[Input] dropped an event of the invalid mouse button {}", mouse.button);
              return;
            }
            mousePosition_ = mouse.position;
            ApplyKey(MouseKey(mouse.button), mouse.down);
            // Button 0 is also finger 0. This calls ApplyTouch directly, as the key was already
            // applied above.
            if (mouse.button == 0) {
              ApplyTouch(TouchEvent{0, mouse.down ? TouchAction::Down : TouchAction::Up, mouse.position},
                         deferred);
            }
          },
          [&](const MouseMoveEvent& move) {
            mousePosition_ = move.position;
            // Without a held finger 0 this has no effect, so hovering makes no touch.
            ApplyTouch(TouchEvent{0, TouchAction::Move, move.position}, deferred);
          },
          [&](const MouseScrollEvent& scroll) { scrollDelta_ += scroll.delta; },
          [&](const TouchEvent& touch) {
            if (touch.fingerId == 0) {
              mousePosition_ = touch.position;
              if (touch.action == TouchAction::Down) ApplyKey(KeyCode::Mouse0, true);
              if (touch.action == TouchAction::Up || touch.action == TouchAction::Cancel) {
                ApplyKey(KeyCode::Mouse0, false);
              }
            }
            ApplyTouch(touch, deferred);
          },
          [&](const FocusLostEvent&) {
            ApplyFocusLost();
            // Cancelling neither adds nor removes tracks, so the loop stays valid. A finger that
            // began this frame has its Cancel deferred.
            for (TouchTrack& track : tracks_) {
              if (track.held)
                ApplyTouch(TouchEvent{track.touch.fingerId, TouchAction::Cancel, track.touch.position},
                           deferred);
            }
          },
      },
      event);
}

// Acts on real transitions only. Up then down of a held key sets both edges and leaves the key
// held.
void InputState::ApplyKey(KeyCode key, bool down) {
  const std::size_t index = KeyIndex(key);
  if (down && !held_[index]) {
    held_[index] = true;
    pressed_[index] = true;
    taken_[index] = false;
  } else if (!down && held_[index]) {
    held_[index] = false;
    released_[index] = true;
  }
}

void InputState::ApplyFocusLost() {
  // Merged rather than assigned, to keep releases already seen this frame; presses of this frame
  // stay visible too.
  released_ |= held_;
  held_.reset();
}

// The pointer holds only until tracks_ changes. The track found may be one that ended this frame.
InputState::TouchTrack* InputState::FindTrack(int fingerId) {
  for (TouchTrack& track : tracks_) {
    if (track.touch.fingerId == fingerId) return &track;
  }
  return nullptr;
}

void InputState::ApplyTouch(const TouchEvent& event, std::vector<InputEvent>& deferred) {
  // Once one event of a finger waits for the next frame, its later events wait too, so that
  // they still apply in order.
  const bool fingerWaits = std::any_of(deferred.begin(), deferred.end(), [&](const InputEvent& waiting) {
    return std::get<TouchEvent>(waiting).fingerId == event.fingerId;
  });
  if (fingerWaits) {
    deferred.emplace_back(event);
    return;
  }

  TouchTrack* track = FindTrack(event.fingerId);
  switch (event.action) {
    case TouchAction::Down:
      if (track != nullptr && track->held) {
        // A second down without an up in between: the finger is still the same touch.
        track->touch.position = event.position;
      } else if (track != nullptr) {
        deferred.emplace_back(event);  // lifted earlier this frame
      } else {
        TouchTrack added;
        added.touch = Touch{event.fingerId, event.position, glm::vec2(0.0F), TouchPhase::Began};
        added.positionAtFrameStart = event.position;
        added.changedPhase = true;
        tracks_.push_back(added);
      }
      break;
    case TouchAction::Move:
      if (track != nullptr && track->held) track->touch.position = event.position;
      break;
    case TouchAction::Up:
    case TouchAction::Cancel:
      if (track == nullptr || !track->held) break;
      if (track->changedPhase) {
        deferred.emplace_back(event);  // began this frame: it ends in the next one
        break;
      }
      // The track stays in the list, no longer held, so FinishFrame still reports its last phase
      // and movement.
      track->held = false;
      track->changedPhase = true;
      track->touch.position = event.position;
      track->touch.phase = event.action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      break;
  }
}

bool InputState::GetKey(KeyCode key) const {
  return IsValidKeyCode(key) && held_[KeyIndex(key)];
}

bool InputState::GetKeyDown(KeyCode key) const {
  return IsValidKeyCode(key) && pressed_[KeyIndex(key)];
}

bool InputState::GetKeyUp(KeyCode key) const {
  return IsValidKeyCode(key) && released_[KeyIndex(key)];
}

bool InputState::TakeKeyDown(KeyCode key) {
  // GetKeyDown also rejects invalid codes, so it must come before taken_ is indexed.
  if (!GetKeyDown(key) || taken_[KeyIndex(key)]) return false;
  taken_[KeyIndex(key)] = true;
  return true;
}

bool InputState::IsKeyPressTaken(KeyCode key) const {
  return IsValidKeyCode(key) && taken_[KeyIndex(key)];
}

bool InputState::AnyKey() const {
  return held_.any();
}

bool InputState::AnyKeyDown() const {
  return pressed_.any();
}

bool InputState::GetMouseButton(int button) const {
  // The button check is needed besides GetKey's own: button 7 would map to 330, a valid joystick
  // key.
  return IsValidMouseButton(button) && GetKey(MouseKey(button));
}

bool InputState::GetMouseButtonDown(int button) const {
  return IsValidMouseButton(button) && GetKeyDown(MouseKey(button));
}

bool InputState::GetMouseButtonUp(int button) const {
  return IsValidMouseButton(button) && GetKeyUp(MouseKey(button));
}

Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) {
    Log::Error("[Input] GetTouch({}) is out of range: {} touches this frame", index, TouchCount());
    return Touch{};
  }
  return touches_[static_cast<std::size_t>(index)];
}

}  // namespace Engine
