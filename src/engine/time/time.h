#pragma once
// Frame time, as game code reads it: Engine::Time::DeltaTime(), Engine::Time::TimeScale() ...
//
// Three kinds of time run side by side:
// - scaled time (CurrentTime, DeltaTime): game time; the time scale multiplies it and 0 freezes
//   it, together with fixed steps and scaled waits;
// - unscaled time (UnscaledTime, UnscaledDeltaTime): frame time that ignores the time scale;
// - real time since start-up (RealtimeSinceStartup): what the frame loop measured, for
//   time-outs; it runs on while the time scale is 0.
// The scaled delta of one frame is clamped to MaximumDeltaTime (a long hitch does not turn into
// one huge step); the unscaled delta is not.
//
// The functions read the current Runtime; without one they return 0 (TimeScale 1).

#include <cstdint>

namespace Engine {

// Which clock a wait or delayed call counts.
enum class TimeKind { Scaled, Realtime };

// The numbers behind Time, kept by the Runtime and advanced once per frame.
struct TimeState {
  double time = 0.0;          // scaled seconds since start
  double unscaledTime = 0.0;  // unscaled seconds since start
  double realtime = 0.0;      // real seconds since start-up
  double fixedTime = 0.0;     // scaled time of the last fixed step
  double fixedAccumulator = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::int64_t frameCount = 0;  // frames begun; 1 during the first frame
  std::int64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  Time() = delete;

  // Scaled seconds of this frame; FixedDeltaTime while a fixed step runs.
  static float DeltaTime();
  // Scaled seconds since start; the time of the fixed step while one runs.
  static float CurrentTime();
  static float UnscaledDeltaTime();
  static float UnscaledTime();
  // Real seconds since the runtime started; ignores the time scale.
  static float RealtimeSinceStartup();
  // The number of the frame being run (1 in the first frame; 0 before any).
  static std::int64_t FrameCount();

  static float TimeScale();
  // 0 freezes scaled time; negative, non-finite or values above 100 are refused with a log line.
  static void SetTimeScale(float scale);

  // Scaled seconds between fixed steps (0.02 by default).
  static float FixedDeltaTime();
  // Refused (log line) unless positive and finite.
  static void SetFixedDeltaTime(float seconds);
  static float FixedTime();
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
};

}  // namespace Engine
