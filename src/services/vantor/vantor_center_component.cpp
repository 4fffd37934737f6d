/*
 * Turns the engine's callbacks into calls on VantorCenter's statics, keeping only timers and the
 * time of the last upload itself. Update runs three timers: the upload and heartbeat timers stand
 * still while the internet is unreachable, the alive timer counts on regardless. Awake puts the
 * component in the handle that Ins reads, and OnDestroy takes it out again.
 */
#include "services/vantor/vantor_center_component.h"

#include "engine/object/handle.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "engine/web/web_reachability.h"
#include "services/vantor/vantor_center.h"

namespace TavPlugin::VantorCenter {

namespace {

constexpr float kCheckSendEvery = 1;
constexpr std::int64_t kLogSendInterval = 5;
constexpr float kSetAliveEvery = 5;

Engine::Handle<VantorCenterComponent>& Instance() {
  static Engine::Handle<VantorCenterComponent> instance;
  return instance;
}

}  // namespace

VantorCenterComponent* VantorCenterComponent::Ins() {
  return Instance().Get();
}

void VantorCenterComponent::Awake() {
  Instance() = Engine::Handle<VantorCenterComponent>(this);
}

void VantorCenterComponent::Update() {
  float delta = Engine::Time::UnscaledDeltaTime();
  if (Engine::InternetReachability() != Engine::NetworkReachability::NotReachable) {
    checkSendLogTimer_ += delta;
    if (checkSendLogTimer_ >= kCheckSendEvery) {
      checkSendLogTimer_ = 0;
      std::int64_t now = Engine::WallClock::NowUnixSeconds();
      // lastSendLog_ moves only when SendLogs returns true, so a refused try comes again about a
      // second later instead of after the full interval.
      if (now - lastSendLog_ > kLogSendInterval && VantorCenter::SendLogs()) lastSendLog_ = now;
    }
    if (int interval = VantorCenter::HeartbeatInterval(); interval > 0) {
      heartbeatTimer_ += delta;
      if (heartbeatTimer_ >= static_cast<float>(interval)) {
        heartbeatTimer_ = 0;
        VantorCenter::SendHeartbeat();
      }
    }
  }
  setAliveTimer_ += delta;
  if (setAliveTimer_ >= kSetAliveEvery) {
    setAliveTimer_ = 0;
    VantorCenter::WriteSessionAlive();
  }
}

void VantorCenterComponent::OnApplicationPause(bool paused) {
  if (paused) {
    VantorCenter::StoreAliveStamp();
  } else if (const auto& config = VantorCenter::AppConfig()) {
    VantorCenter::Init(*config);
  }
}

void VantorCenterComponent::OnApplicationQuit() {
  VantorCenter::StoreAliveStamp();
}

void VantorCenterComponent::OnDestroy() {
  VantorCenter::StoreAliveStamp();
  // A later component's Awake may have taken the handle over; clearing it unchecked would make Ins
  // return null while that one lives.
  if (Instance() == Engine::Handle<VantorCenterComponent>(this)) Instance() = {};
}

}  // namespace TavPlugin::VantorCenter
