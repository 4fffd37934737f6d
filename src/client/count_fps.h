#pragma once
// CountFPS: measures the frame rate during the very first run of the app and reports it once.
// It sits in the scene "Menu". On the first run (the encrypted preference "is_First_Login" still
// 0, which this run sets to 1) it samples the frame rate once a second from second 30 to second 60
// of accumulated frame time (31 samples); after second 61 it sends the mean as "new_user_fps"
// {"Newuserfps": mean} and "UserProperty" {"FirstOpen_FPS": mean} and stores "is_Done". A first
// run closed before then never reports: the next run is no longer a first run.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace GameClient {

class CountFPS final : public Engine::Behaviour {
  ENGINE_COMPONENT(CountFPS)

 public:
  // Seconds between two frame-rate readings.
  static constexpr float updateInterval = 0.1f;
  // Seconds of frame time between two samples.
  static constexpr float countInterval = 1.0f;

  CountFPS() = default;
  CountFPS(const CountFPS&) = default;

  // --- State (for the menu's debug view and tests) ---
  bool IsMeasuring() const { return !isDone_ && isFirstLogin_ && isNeedFPS_; }
  const std::vector<float>& Samples() const { return fpslist_; }
  int SecondCount() const { return secondCount_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Report();

  float lastInterval_ = 0.0f;
  int frames_ = 0;
  float fps_ = 0.0f;
  bool isDone_ = false;
  bool isFirstLogin_ = false;
  bool isNeedFPS_ = false;
  float curFrame_ = 0.0f;
  int secondCount_ = 0;
  std::vector<float> fpslist_;
};

}  // namespace GameClient
