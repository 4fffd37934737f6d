#pragma once
// EngineServices: the engine parts that a running game hooks into its runtime's frame, in the
// runtime's frame order:
//   Input phase       the current input state begins its frame (edges of this frame)
//   LateUpdate phase  tweens advance (scaled and unscaled time)
//   Web phase         the default web request pump runs
// and the default stored preferences are written on application pause and on quit.
//
// Tests that exercise a single part may skip this and drive the part themselves. One instance
// is current at a time (the last one made that still lives), like the runtime it serves.
#include "engine/input/input_state.h"
#include "engine/runtime.h"
#include "engine/tween/tween_manager.h"

namespace Engine {

class EngineServices {
 public:
  // Hooks the services into runtime, which must outlive this object. The input state is the
  // caller's (the window's or a test's scripted one) or, when null, the process-wide one.
  explicit EngineServices(Runtime& runtime, InputState* input = nullptr);
  ~EngineServices();
  EngineServices(const EngineServices&) = delete;
  EngineServices& operator=(const EngineServices&) = delete;

  static EngineServices* Current();

  Runtime& GetRuntime() const { return runtime_; }
  InputState& Input() const { return *input_; }
  TweenManager& Tweens() { return tweens_; }

 private:
  Runtime& runtime_;
  InputState* input_;
  InputState* previousInput_;
  TweenManager tweens_;
  std::vector<SystemId> systems_;
  int applicationListener_ = 0;
  EngineServices* previous_;
};

}  // namespace Engine
