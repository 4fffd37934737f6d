/*
 * Answers time queries from the TimeState that the current Runtime holds. Each call looks the
 * runtime up again, so no pointer is cached here and a new runtime takes effect at once. Readers
 * fall back to a fixed value when there is none, while setters check their argument first and then
 * write through MutableState, which logs and drops the write. Nothing here advances the clocks.
 */
#include "engine/time/time.h"

#include <cmath>

#include "engine/log.h"
#include "engine/runtime.h"

namespace Engine {

namespace {

const TimeState* State() {
  Runtime* runtime = Runtime::Current();
  return runtime != nullptr ? &runtime->TimeValues() : nullptr;
}

TimeState* MutableState(const char* what) {
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) {
    Log::Error("[Engine] {} without a runtime; ignored", what);
    return nullptr;
  }
  return &runtime->MutableTimeValues();
}

}  // namespace

float Time::DeltaTime() {
  const TimeState* s = State();
  if (s == nullptr) return 0.0f;
  // The same call serves both loops: with the defaults it gives 0.02 inside a fixed step and the
  // frame's scaled delta outside it.
  return s->inFixedStep ? s->fixedDeltaTime : s->deltaTime;
}

float Time::CurrentTime() {
  const TimeState* s = State();
  if (s == nullptr) return 0.0f;
  // The state stays double and is narrowed only on reading: at 100000 seconds a float can only
  // step by about 0.008, too coarse to add frame deltas to.
  return static_cast<float>(s->inFixedStep ? s->fixedTime : s->time);
}

float Time::UnscaledDeltaTime() {
  const TimeState* s = State();
  return s != nullptr ? s->unscaledDeltaTime : 0.0f;
}

float Time::UnscaledTime() {
  const TimeState* s = State();
  return s != nullptr ? static_cast<float>(s->unscaledTime) : 0.0f;
}

float Time::RealtimeSinceStartup() {
  const TimeState* s = State();
  return s != nullptr ? static_cast<float>(s->realtime) : 0.0f;
}

std::int64_t Time::FrameCount() {
  const TimeState* s = State();
  return s != nullptr ? s->frameCount : 0;
}

float Time::TimeScale() {
  const TimeState* s = State();
  return s != nullptr ? s->timeScale : 1.0f;
}

void Time::SetTimeScale(float scale) {
  // NaN fails both range comparisons, so only isfinite stops it. The bounds 0 and 100 themselves
  // are accepted.
  if (!std::isfinite(scale) || scale < 0.0f || scale > 100.0f) {
    Log::Error("[Engine] Time scale {} is out of range (0 to 100); kept as it was", scale);
    return;
  }
  if (TimeState* s = MutableState("SetTimeScale")) s->timeScale = scale;
}

float Time::FixedDeltaTime() {
  const TimeState* s = State();
  // Repeats the initial value in TimeState, so keep the two equal.
  return s != nullptr ? s->fixedDeltaTime : 0.02f;
}

void Time::SetFixedDeltaTime(float seconds) {
  // Zero is refused here, unlike for the time scale: it is the length of one step.
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    Log::Error("[Engine] Fixed delta time {} must be positive; kept as it was", seconds);
    return;
  }
  if (TimeState* s = MutableState("SetFixedDeltaTime")) s->fixedDeltaTime = seconds;
}

float Time::FixedTime() {
  const TimeState* s = State();
  return s != nullptr ? static_cast<float>(s->fixedTime) : 0.0f;
}

float Time::MaximumDeltaTime() {
  const TimeState* s = State();
  return s != nullptr ? s->maximumDeltaTime : 1.0f / 3.0f;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    Log::Error("[Engine] Maximum delta time {} must be positive; kept as it was", seconds);
    return;
  }
  if (TimeState* s = MutableState("SetMaximumDeltaTime")) s->maximumDeltaTime = seconds;
}

}  // namespace Engine
