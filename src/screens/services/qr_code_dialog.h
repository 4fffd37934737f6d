#pragma once
// QRCodeDialog: a web address as a QR code, black modules on white, for the TV build, where no
// browser opens: the native side's web views and the account's pages show this way. It has no
// buttons of its own; the stack's back controls close it.
//
// Bound parts: 0 imgQRCode.

#include <string>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/ui/raw_image.h"
#include "ui/stack/ui_behaviour.h"

namespace Screens {

class QRCodeDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(QRCodeDialog)
  UI_SHOW_ARGS(QRCodeDialog)

 public:
  static constexpr const char* ITEM_NAME = "UI/QRCodeDialog";

  // Over the menu's top page with the closing dimmer; nothing without the stack.
  static void Show(const std::string& url);

  Engine::Handle<Engine::RawImage> imgQRCode;

 protected:
  void Awake() override;

 private:
  void OnUIShowArgs(std::string url);
};

}  // namespace Screens
