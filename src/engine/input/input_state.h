#pragma once
// The per-frame view of keys, mouse and touches. Events arrive between frames (queued directly
// or collected from sources); BeginFrame applies them in order and computes the edges that hold
// for the whole frame: a key is "down" in the frame it went down and "up" in the frame it went
// up. The queries never change within a frame, whoever asks and however often.
//
// Edge rules:
// - An auto-repeat event, or a second "down" of a key already held, is not a press.
// - A press and a release inside one frame are both seen: down and up are true that frame and
//   the key is not held afterwards.
// - A touch changes phase at most once a frame, so that Began and Ended are always seen in
//   separate frames: a finger that goes down and up inside one frame shows Began in this frame
//   and Ended in the next. Mouse button 0 still reports both edges in the first frame.
//
// A press can be taken: several controls may answer the same key (two stacked dialogs each
// closing on the back key), and the first one to act takes the press so the others leave it.
// The mark belongs to the press, not the frame: it holds through the key's release, so whoever
// acts on the release can tell, and a new press starts untaken.
//
// Main thread only.

#include <bitset>
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_touch.h"
#include "engine/input/key_code.h"

namespace Engine {

class InputState {
 public:
  InputState() = default;
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  // Feeding. Sources are not owned: remove one before it is destroyed.
  void Queue(const InputEvent& event);
  void AddSource(InputEventSource& source);
  void RemoveSource(InputEventSource& source);

  // Starts frame FrameCount() + 1: collects the sources' events after the queued ones and
  // applies them all. Called once a frame by the frame loop before any per-frame update.
  void BeginFrame();
  // Frames begun so far; 0 before the first BeginFrame.
  std::int64_t FrameCount() const { return frame_; }

  // Keys (mouse buttons are keys Mouse0..Mouse6 too). Invalid key codes read as false.
  bool GetKey(KeyCode key) const;      // held at the end of the frame's events
  bool GetKeyDown(KeyCode key) const;  // went down this frame
  bool GetKeyUp(KeyCode key) const;    // went up this frame
  bool AnyKey() const;                 // some key or mouse button is held
  bool AnyKeyDown() const;             // some key or mouse button went down this frame

  // True when key went down this frame and nobody took this press yet; the press is then taken.
  bool TakeKeyDown(KeyCode key);
  // Whether the key's latest press was taken, from the taking until the key's next press.
  bool IsKeyPressTaken(KeyCode key) const;

  // Mouse. Buttons outside 0..6 read as false.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  glm::vec2 MousePosition() const { return mousePosition_; }
  // Scrolling summed over this frame's events.
  glm::vec2 MouseScrollDelta() const { return scrollDelta_; }

  // Touches of this frame in the order their fingers went down.
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // An index outside 0..TouchCount()-1 is logged and gives a cancelled touch with finger -1.
  Touch GetTouch(int index) const;
  std::span<const Touch> Touches() const { return touches_; }

 private:
  struct TouchTrack {
    Touch touch;
    glm::vec2 positionAtFrameStart{0.0F};
    bool changedPhase = false;  // Began or ended this frame: a second change waits a frame
    bool held = true;
  };

  void Apply(const InputEvent& event, std::vector<InputEvent>& deferred);
  void ApplyKey(KeyCode key, bool down);
  void ApplyTouch(const TouchEvent& event, std::vector<InputEvent>& deferred);
  void ApplyFocusLost();
  void StartFrame();
  void FinishFrame();
  TouchTrack* FindTrack(int fingerId);

  std::int64_t frame_ = 0;
  std::vector<InputEvent> queued_;
  // Events held over from the previous frame by the one-phase-change-a-frame rule of touches.
  std::vector<InputEvent> carried_;
  std::vector<InputEventSource*> sources_;

  std::bitset<kKeyCodeLimit> held_;
  std::bitset<kKeyCodeLimit> pressed_;
  std::bitset<kKeyCodeLimit> released_;
  std::bitset<kKeyCodeLimit> taken_;
  glm::vec2 mousePosition_{0.0F};
  glm::vec2 scrollDelta_{0.0F};
  std::vector<TouchTrack> tracks_;
  std::vector<Touch> touches_;
};

}  // namespace Engine
