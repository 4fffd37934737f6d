#include "app/desktop_advert_overlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/helpers/atlas.h"
#include "ui/screen/screen_fit.h"
#include "ui/tip/ui_tip_components.h"

namespace App {
namespace {

// Above the pages, the toasts and the waiting indicator, and above the cover too: a video on a
// phone covers everything the game draws.
constexpr int kVideoOrder = 400;
constexpr int kBannerOrder = 150;

Engine::SceneObject* GameArea() {
  TavUI::ScreenFit* fit = TavUI::ScreenFit::Ins();
  Engine::SceneObject* area = fit != nullptr ? fit->GetSceneObject().Find("GameArea") : nullptr;
  if (area == nullptr) Engine::Log::Warning("[DesktopAdvert] no UI root: nothing can show");
  return area;
}

Engine::SceneObject* Child(Engine::SceneObject& parent, const char* name, Engine::Vector2 anchorMin,
                           Engine::Vector2 anchorMax, Engine::Vector2 size, Engine::Vector2 position) {
  Engine::SceneObject* object = Engine::SceneObject::Create(name, Engine::TransformKind::Rect);
  object->SetParent(&parent, false);
  Engine::RectTransform* rect = object->GetRectTransform();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

Engine::SceneObject* Centred(Engine::SceneObject& parent, const char* name, Engine::Vector2 size,
                             Engine::Vector2 position) {
  return Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

Engine::Image* AddImage(Engine::SceneObject& object, const char* sprite, Engine::Color color, bool raycast) {
  auto* image = object.AddComponent<Engine::Image>();
  if (sprite != nullptr) {
    if (const std::shared_ptr<TavUI::Atlas> atlas = TavUI::Atlas::Load("UI"))
      image->SetSprite(atlas->GetSprite(sprite));
    image->SetType(Engine::ImageType::Sliced);
  }
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return image;
}

Engine::Text* AddText(Engine::SceneObject& parent, const char* name, const std::string& value, int size,
                      Engine::Color color, Engine::Vector2 box, Engine::Vector2 position) {
  Engine::SceneObject* object = Centred(parent, name, box, position);
  auto* text = object->AddComponent<Engine::Text>();
  text->SetText(value);
  text->SetFontSize(size);
  text->SetAlignment(Engine::TextAnchor::MiddleCenter);
  text->SetColor(color);
  text->SetRaycastTarget(false);
  return text;
}

Engine::SceneObject* OverlayCanvas(const char* name, int order) {
  Engine::SceneObject* area = GameArea();
  if (area == nullptr) return nullptr;
  Engine::SceneObject* root = Child(*area, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* canvas = root->AddComponent<Engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName(TavUI::kTipSortingLayer);
  canvas->SetSortingOrder(order);
  root->AddComponent<Engine::GraphicRaycaster>();
  return root;
}

Engine::Button* AddButton(Engine::SceneObject& parent, const char* name, const char* sprite,
                          const char* label, Engine::Vector2 position) {
  Engine::SceneObject* object = Centred(parent, name, {360, 150}, position);
  AddImage(*object, sprite, Engine::Color(1, 1, 1, 1), true);
  AddText(*object, "Label", label, 60, Engine::Color(1, 1, 1, 1), {320, 120}, {0, 0});
  return object->AddComponent<Engine::Button>();
}

const Engine::Color kBrown(0.42f, 0.24f, 0.12f, 1.0f);

}  // namespace

void DesktopVideoOverlay::Update() {
  if (remaining_ <= 0.0f) return;
  remaining_ = std::max(0.0f, remaining_ - Engine::Time::UnscaledDeltaTime());
  if (countdown != nullptr) countdown->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
  if (remaining_ <= 0.0f && finish != nullptr) finish->SetInteractable(true);
}

void DesktopVideoOverlay::Finish(bool watched) {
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
  Engine::SceneObject* root = OverlayCanvas("DesktopAdvertVideo", kVideoOrder);
  if (root == nullptr) {
    done(false);
    return;
  }
  AddImage(*root, nullptr, Engine::Color(0.05f, 0.05f, 0.1f, 0.92f), true);
  Engine::SceneObject* panel = Centred(*root, "Panel", {900, 760}, {0, 0});
  AddImage(*panel, "panel", Engine::Color(1, 1, 1, 1), true);
  AddText(*panel, "Title", "Advert", 96, kBrown, {700, 130}, {0, 250});
  auto* overlay = root->AddComponent<DesktopVideoOverlay>();
  overlay->countdown =
      AddText(*panel, "Countdown", std::to_string(static_cast<int>(DesktopVideoOverlay::kCountdownSeconds)),
              120, Engine::Color(0.9f, 0.45f, 0.0f, 1.0f), {300, 160}, {0, 60});
  overlay->finish = AddButton(*panel, "Finish", "button_green", "Finish", {200, -220});
  overlay->cancel = AddButton(*panel, "Cancel", "button_blue", "Cancel", {-200, -220});
  overlay->finish->SetInteractable(false);
  overlay->done = std::move(done);
  overlay->finish->OnClick().AddListener([overlay] { overlay->Finish(true); });
  overlay->cancel->OnClick().AddListener([overlay] { overlay->Finish(false); });
  video_ = Engine::Handle<DesktopVideoOverlay>(overlay);
  Engine::Log::Info("[DesktopAdvert] a rewarded video shows: Finish after the countdown, or Cancel");
}

void DesktopAdvertOverlay::SetBanner(bool shown) {
  if (!shown) {
    if (Engine::SceneObject* banner = banner_.Get()) Engine::Destroy(banner);
    banner_ = {};
    return;
  }
  if (banner_) return;
  Engine::SceneObject* root = OverlayCanvas("DesktopAdvertBanner", kBannerOrder);
  if (root == nullptr) return;
  Engine::SceneObject* strip = Child(*root, "Strip", {0, 0}, {1, 0}, {0, 170}, {0, 85});
  AddImage(*strip, nullptr, Engine::Color(0.15f, 0.2f, 0.3f, 0.95f), true);
  AddText(*strip, "Label", "Advert banner", 56, Engine::Color(0.85f, 0.9f, 1.0f, 1.0f), {900, 120}, {0, 0});
  banner_ = Engine::Handle<Engine::SceneObject>(root);
}

}  // namespace App
