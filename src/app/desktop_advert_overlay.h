#pragma once
// DesktopAdvertOverlay: the adverts a phone would show, as a person playing on the desktop sees
// them. A rewarded video is a modal overlay over the whole game area ("Advert", a countdown of
// a few seconds of real time, then Finish; Cancel at any moment), drawn above the pages and the
// toasts; the banner is a strip along the bottom of the game area. Both are the templates
// "Desktop/AdvertVideo" and "Desktop/AdvertBanner", placed on the scene's UI root when needed, so
// a scene reload (a restart after a patch) only costs a new copy; a video whose overlay goes with
// its scene counts as cancelled.

#include <functional>

#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "platform/desktop/advert_presenter.h"

namespace Engine {
class Button;
class SceneObject;
class Text;
}  // namespace Engine

namespace App {

// The live overlay of one video: counts down, then takes Finish.
class DesktopVideoOverlay final : public Engine::Behaviour {
  ENGINE_COMPONENT(DesktopVideoOverlay)

 public:
  static constexpr float kCountdownSeconds = 3.0f;

  static void Describe(Engine::ComponentDescriptor<DesktopVideoOverlay>& d);

  // Answer done once, and the overlay goes.
  void Finish();
  void Cancel();
  float Remaining() const { return remaining_; }

  std::function<void(bool watched)> done;
  Engine::Handle<Engine::Text> countdown;
  Engine::Handle<Engine::Button> finish;
  Engine::Handle<Engine::Button> cancel;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void End(bool watched);

  float remaining_ = kCountdownSeconds;
};

// Makes DesktopVideoOverlay nameable in templates.
void RegisterDesktopAdvertComponents(Engine::ComponentRegistry& registry);

class DesktopAdvertOverlay final : public Platform::Desktop::AdvertPresenter {
 public:
  static constexpr const char* kVideoTemplate = "Desktop/AdvertVideo";
  static constexpr const char* kBannerTemplate = "Desktop/AdvertBanner";

  void ShowVideo(std::function<void(bool finished)> done) override;
  void SetBanner(bool shown) override;

  // The overlay on show, null when none (for tests).
  DesktopVideoOverlay* Video() const { return video_.Get(); }
  Engine::SceneObject* Banner() const { return banner_.Get(); }

 private:
  Engine::Handle<DesktopVideoOverlay> video_;
  Engine::Handle<Engine::SceneObject> banner_;
};

}  // namespace App
