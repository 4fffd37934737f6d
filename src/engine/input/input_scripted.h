#pragma once
// A source of input that plays a script: tests and benchmarks queue gestures and keys for given
// frames, add the script to an InputState, and step frames with BeginFrame.
//
// Each action takes the frame at which it starts, numbered as the InputState the script is added
// to numbers them (actions queued before the script is added count from the frame the state has
// reached then). kNextFrame (the default) means the next frame to begin; a frame already past is
// played at the next frame too. Actions that span frames
// (Tap, Drag, KeyPress) schedule their later steps relative to that start. Pointer actions use
// the mouse's left button, which is also touch 0; the Finger actions drive other fingers.
//
//   ScriptedInput script;
//   state.AddSource(script);
//   script.Tap({100, 200});            // down in frame 1, up in frame 2
//   script.KeyPress(KeyCode::Escape, 5);

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/key_code.h"

namespace Engine {

class ScriptedInput : public InputEventSource {
 public:
  static constexpr std::int64_t kNextFrame = -1;

  // Pointer (mouse button 0 and touch 0).
  void Press(glm::vec2 position, std::int64_t frame = kNextFrame);
  void Move(glm::vec2 position, std::int64_t frame = kNextFrame);
  void Release(glm::vec2 position, std::int64_t frame = kNextFrame);
  // Press at the start frame, release in the frame after.
  void Tap(glm::vec2 position, std::int64_t frame = kNextFrame);
  // Press at `from` in the start frame, then one move a frame for `frames` frames (evenly spaced,
  // the last one at `to`), then release at `to` in the frame after the last move. frames < 1
  // counts as 1.
  void Drag(glm::vec2 from, glm::vec2 to, int frames, std::int64_t frame = kNextFrame);
  void Scroll(glm::vec2 delta, std::int64_t frame = kNextFrame);

  // Other fingers of a touch screen.
  void FingerDown(int fingerId, glm::vec2 position, std::int64_t frame = kNextFrame);
  void FingerMove(int fingerId, glm::vec2 position, std::int64_t frame = kNextFrame);
  void FingerUp(int fingerId, glm::vec2 position, std::int64_t frame = kNextFrame);

  // Keys.
  void KeyDown(KeyCode key, std::int64_t frame = kNextFrame);
  void KeyUp(KeyCode key, std::int64_t frame = kNextFrame);
  // Down at the start frame, up in the frame after.
  void KeyPress(KeyCode key, std::int64_t frame = kNextFrame);
  // An operating-system auto-repeat of a held key.
  void Repeat(KeyCode key, std::int64_t frame = kNextFrame);
  void LoseFocus(std::int64_t frame = kNextFrame);

  // Any event at all, for cases the helpers above do not cover.
  void Add(const InputEvent& event, std::int64_t frame = kNextFrame);

  // True when every queued event has been played.
  bool Finished() const { return pending_.empty(); }
  // The last frame whose events were collected (or begun before the script was added).
  std::int64_t LastFrame() const { return lastFrame_; }

  void CollectEvents(std::int64_t frame, std::vector<InputEvent>& events) override;
  void Attached(std::int64_t frameCount) override;

 private:
  std::int64_t StartFrame(std::int64_t frame) const;

  // Events of one frame keep the order in which they were added.
  std::multimap<std::int64_t, InputEvent> pending_;
  std::int64_t lastFrame_ = 0;
};

}  // namespace Engine
