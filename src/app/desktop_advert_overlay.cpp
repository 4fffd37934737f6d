#include "app/desktop_advert_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/screen/screen_fit.h"

namespace App {
namespace {

// A copy of the template on the scene's game area; null (logged) without either.
Engine::SceneObject* PlaceOnGameArea(const char* path) {
  TavUI::ScreenFit* fit = TavUI::ScreenFit::Ins();
  Engine::SceneObject* area = fit != nullptr ? fit->GetSceneObject().Find("GameArea") : nullptr;
  Engine::Runtime* runtime = Engine::Runtime::Current();
  if (area == nullptr || runtime == nullptr) {
    Engine::Log::Warning("[DesktopAdvert] no UI root: {} cannot show", path);
    return nullptr;
  }
  // A template that does not load gives null without a message from here; the callers handle null.
  const Engine::SceneObject* original = Engine::Resources::Load<Engine::SceneObject>(path);
  if (original == nullptr) return nullptr;
  return runtime->Instantiate(*original, area, false);
}

}  // namespace

void DesktopVideoOverlay::Describe(Engine::ComponentDescriptor<DesktopVideoOverlay>& d) {
  // Templates refer to the fields and methods by these strings, so renaming one means changing the
  // templates too. The callback done is not listed, because ShowVideo sets it in code.
  d.Field("countdown", &DesktopVideoOverlay::countdown)
      .Field("finish", &DesktopVideoOverlay::finish)
      .Field("cancel", &DesktopVideoOverlay::cancel)
      .Method("Finish", &DesktopVideoOverlay::Finish)
      .Method("Cancel", &DesktopVideoOverlay::Cancel);
}

void RegisterDesktopAdvertComponents(Engine::ComponentRegistry& registry) {
  registry.Register<DesktopVideoOverlay>();
}

void DesktopVideoOverlay::Start() {
  if (Engine::Button* button = finish.Get()) button->SetInteractable(false);
  if (Engine::Text* text = countdown.Get())
    text->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
}

void DesktopVideoOverlay::Update() {
  // Once the countdown is at zero nothing more happens here, so Finish is enabled a single time,
  // in the frame that reaches zero.
  if (remaining_ <= 0.0f) return;
  // Real time: the game under it may be paused.
  remaining_ = std::max(0.0f, remaining_ - Engine::Time::UnscaledDeltaTime());
  // Rounded up: 2.4 seconds left shows 3 and 0.1 shows 1, so 0 appears only in the frame that
  // enables Finish.
  if (Engine::Text* text = countdown.Get())
    text->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
  if (remaining_ <= 0.0f) {
    if (Engine::Button* button = finish.Get()) button->SetInteractable(true);
  }
}

void DesktopVideoOverlay::Finish() {
  // Holds the countdown rule even if the method is called by something other than the button.
  if (remaining_ > 0.0f) return;
  End(true);
}

void DesktopVideoOverlay::Cancel() {
  End(false);
}

void DesktopVideoOverlay::End(bool watched) {
  // The callback is taken out before Destroy, so OnDestroy finds done empty and cannot answer a
  // second time. Clearing it explicitly matters because a moved-from std::function is not
  // guaranteed to be empty.
  std::function<void(bool)> answer = std::move(done);
  done = {};
  Engine::Destroy(&GetSceneObject());
  if (answer) answer(watched);
}

void DesktopVideoOverlay::OnDestroy() {
  // Gone with its scene before the person decided: nothing was watched.
  if (std::function<void(bool)> answer = std::move(done)) {
    done = {};
    answer(false);
  }
}

void DesktopAdvertOverlay::ShowVideo(std::function<void(bool finished)> done) {
  if (video_) {
    Engine::Log::Warning("[DesktopAdvert] a video is already on show: this one is cancelled");
    done(false);
    return;
  }
  Engine::SceneObject* root = PlaceOnGameArea(kVideoTemplate);
  DesktopVideoOverlay* overlay = root != nullptr ? root->GetComponent<DesktopVideoOverlay>() : nullptr;
  if (overlay == nullptr) {
    // A template without the component could never answer, so its copy is removed and the video
    // counts as not watched.
    if (root != nullptr) Engine::Destroy(root);
    done(false);
    return;
  }
  overlay->done = std::move(done);
  video_ = Engine::Handle<DesktopVideoOverlay>(overlay);
  Engine::Log::Info("[DesktopAdvert] a rewarded video shows: Finish after the countdown, or Cancel");
}

void DesktopAdvertOverlay::SetBanner(bool shown) {
  if (!shown) {
    if (Engine::SceneObject* banner = banner_.Get()) Engine::Destroy(banner);
    banner_ = {};
    return;
  }
  // Asking again while the strip is up keeps the existing one instead of stacking a second.
  if (banner_) return;
  if (Engine::SceneObject* banner = PlaceOnGameArea(kBannerTemplate))
    banner_ = Engine::Handle<Engine::SceneObject>(banner);
}

}  // namespace App
