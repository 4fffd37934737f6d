#pragma once
// The scene object "VantorCenter" that VantorCenter::Init makes: each frame (unscaled time) it
// tries an upload once a second when more than 5 s have passed since the last one began, beats
// the heartbeat, and every 5 s writes the session's "last" time; it stores the alive stamp at
// pause, quit and destroy and resumes the client after a pause.

#include <cstdint>

#include "engine/object/component.h"

namespace TavPlugin::VantorCenter {

class VantorCenterComponent final : public Engine::Behaviour {
 public:
  VantorCenterComponent() = default;

  // The live component, or null.
  static VantorCenterComponent* Ins();

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  float heartbeatTimer_ = 0;
  // 100: the first frame acts at once.
  float checkSendLogTimer_ = 100;
  float setAliveTimer_ = 100;
  std::int64_t lastSendLog_ = 0;
};

}  // namespace TavPlugin::VantorCenter
