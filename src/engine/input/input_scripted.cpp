/*
 * Queues events in a multimap keyed by frame number and hands them over once CollectEvents reaches
 * that frame. The gesture and key helpers all end in Add, which resolves the requested frame
 * against lastFrame_, the newest frame already collected.
 */
#include "engine/input/input_scripted.h"

#include <algorithm>

namespace Engine {

// Never answers a frame that was already played: with lastFrame_ at 4, both kNextFrame and 2 give
// 5, while 9 stays 9.
std::int64_t ScriptedInput::StartFrame(std::int64_t frame) const {
  return frame == kNextFrame ? lastFrame_ + 1 : std::max(frame, lastFrame_ + 1);
}

void ScriptedInput::Add(const InputEvent& event, std::int64_t frame) {
  pending_.emplace(StartFrame(frame), event);
}

void ScriptedInput::Press(glm::vec2 position, std::int64_t frame) {
  Add(MouseButtonEvent{0, true, position}, frame);
}

void ScriptedInput::Move(glm::vec2 position, std::int64_t frame) {
  Add(MouseMoveEvent{position}, frame);
}

void ScriptedInput::Release(glm::vec2 position, std::int64_t frame) {
  Add(MouseButtonEvent{0, false, position}, frame);
}

void ScriptedInput::Tap(glm::vec2 position, std::int64_t frame) {
  // Resolved once, so that the release counts from the real start. With lastFrame_ at 4 and frame
  // 2, the press goes to 5 and the release to 6; passing frame + 1 instead would clamp both to 5.
  const std::int64_t start = StartFrame(frame);
  Press(position, start);
  Release(position, start + 1);
}

void ScriptedInput::Drag(glm::vec2 from, glm::vec2 to, int frames, std::int64_t frame) {
  const int steps = std::max(frames, 1);
  const std::int64_t start = StartFrame(frame);
  Press(from, start);
  for (int step = 1; step <= steps; ++step) {
    // From x 200 to 140 in 3 steps, t is 1/3, 2/3 and 1, giving 180, 160 and 140.
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    // The last step lands exactly on `to`, free of rounding in the interpolation.
    Move(step == steps ? to : from + (to - from) * t, start + step);
  }
  Release(to, start + steps + 1);
}

void ScriptedInput::Scroll(glm::vec2 delta, std::int64_t frame) {
  Add(MouseScrollEvent{delta}, frame);
}

void ScriptedInput::FingerDown(int fingerId, glm::vec2 position, std::int64_t frame) {
  Add(TouchEvent{fingerId, TouchAction::Down, position}, frame);
}

void ScriptedInput::FingerMove(int fingerId, glm::vec2 position, std::int64_t frame) {
  Add(TouchEvent{fingerId, TouchAction::Move, position}, frame);
}

void ScriptedInput::FingerUp(int fingerId, glm::vec2 position, std::int64_t frame) {
  Add(TouchEvent{fingerId, TouchAction::Up, position}, frame);
}

void ScriptedInput::KeyDown(KeyCode key, std::int64_t frame) {
  Add(KeyEvent{key, true, false}, frame);
}

void ScriptedInput::KeyUp(KeyCode key, std::int64_t frame) {
  Add(KeyEvent{key, false, false}, frame);
}

void ScriptedInput::KeyPress(KeyCode key, std::int64_t frame) {
  const std::int64_t start = StartFrame(frame);
  KeyDown(key, start);
  KeyUp(key, start + 1);
}

void ScriptedInput::Repeat(KeyCode key, std::int64_t frame) {
  Add(KeyEvent{key, true, true}, frame);
}

void ScriptedInput::LoseFocus(std::int64_t frame) {
  Add(FocusLostEvent{}, frame);
}

void ScriptedInput::CollectEvents(std::int64_t frame, std::vector<InputEvent>& events) {
  // Takes in events for this frame and any earlier ones still queued. Erasing them afterwards
  // makes each event play once.
  const auto end = pending_.upper_bound(frame);
  for (auto it = pending_.begin(); it != end; ++it)
    events.push_back(it->second);
  pending_.erase(pending_.begin(), end);
  lastFrame_ = std::max(lastFrame_, frame);
}

void ScriptedInput::Attached(std::int64_t frameCount) {
  // Actions queued before this for "the next frame" move along with it.
  if (frameCount <= lastFrame_) return;
  std::multimap<std::int64_t, InputEvent> shifted;
  // Explicit frames shift as well. With lastFrame_ at 0 and a state that has begun 5 frames, an
  // event queued for 1 moves to 6. Map keys cannot be changed in place, hence the rebuilt map;
  // emplacing in iteration order keeps events of one frame in sequence.
  const std::int64_t shift = frameCount - lastFrame_;
  for (auto& [frame, event] : pending_)
    shifted.emplace(frame + shift, event);
  pending_ = std::move(shifted);
  lastFrame_ = frameCount;
}

}  // namespace Engine
