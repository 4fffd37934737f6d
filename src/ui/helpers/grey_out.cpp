/*
 * Greys graphics by swapping their material for one shared object and recognises them later by
 * that same object, so no separate grey flag is stored.
 */
#include "ui/helpers/grey_out.h"

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/image.h"

namespace TavUI {

const std::shared_ptr<Engine::UiMaterial>& GreyOut::GreyMaterial() {
  // A static initialiser runs once per process, so a missing shader is logged on the first call
  // only.
  static const bool checked = [] {
    if (!Engine::FindUiShader("UI/Default-Grey"))
      Engine::Log::Error("没有找到UI/Default-Grey，你是否移除了它?");
    return true;
  }();
  (void)checked;
  return Engine::GreyUiMaterial();
}

bool GreyOut::IsGrey(const Engine::Graphic& graphic) {
  return graphic.GetMaterial() == GreyMaterial();
}

void GreyOut::SetGreyMaterail(Engine::Graphic& graphic, bool grey,
                              std::shared_ptr<Engine::UiMaterial> originMaterial) {
  graphic.SetMaterial(grey ? GreyMaterial() : std::move(originMaterial));
}

void GreyOut::SetBtnDisableGrey(Engine::Button& button, bool enable, Engine::Color /*labelColor*/) {
  button.SetInteractable(enable);
  // No original material is passed, so enabling gives every image the default one.
  for (Engine::Image* image : button.GetSceneObject().GetComponentsInChildren<Engine::Image>(true))
    SetGreyMaterail(*image, !enable);
}

}  // namespace TavUI
