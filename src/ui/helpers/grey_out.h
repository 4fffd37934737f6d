#pragma once
// GreyOut: draws disabled controls grey with the one shared grey material, so any code can tell a
// greyed graphic by comparing materials (focus items skip greyed images).

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_material.h"

namespace TavUI {

class GreyOut {
 public:
  // The shared material "UI/Default-Grey"; never null.
  static const std::shared_ptr<Engine::UiMaterial>& GreyMaterial();
  static bool IsGrey(const Engine::Graphic& graphic);
  // grey: the shared material; otherwise originMaterial (null: the default material).
  static void SetGreyMaterail(Engine::Graphic& graphic, bool grey,
                              std::shared_ptr<Engine::UiMaterial> originMaterial = nullptr);
  // Makes the button interactable or not and greys every image under it when it is not.
  // labelColor is kept for the callers' sake; labels keep their colour.
  static void SetBtnDisableGrey(Engine::Button& button, bool enable,
                                Engine::Color labelColor = Engine::Color::white);
};

}  // namespace TavUI
