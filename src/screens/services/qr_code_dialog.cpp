#include "screens/services/qr_code_dialog.h"

#include <any>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui/qr_code_texture.h"
#include "screens/menu/mod_menu.h"
#include "ui/binding/component_auto_bind_tool.h"

namespace Screens {

void QRCodeDialog::Show(const std::string& url) {
  if (ModMenu* menu = ModMenu::Ins()) {
    // The closing dimmer of the other dialogs: a second file differing only in letter case would
    // clash on case-insensitive file systems.
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", ITEM_NAME}, {std::any(url)});
  } else {
    Engine::Log::Warning("[Screens] no menu stack: the QR code of " + url + " cannot show");
  }
}

void QRCodeDialog::Awake() {
  const auto* bind = GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) {
    Engine::Log::Error("[QRCodeDialog] the template binds nothing");
    return;
  }
  imgQRCode = Engine::Handle<Engine::RawImage>(bind->GetBindComponent<Engine::RawImage>(0));
}

void QRCodeDialog::OnUIShowArgs(std::string url) {
  if (Engine::RawImage* image = imgQRCode.Get()) image->SetTexture(Engine::QRCodeTexture::Encode(url));
}

}  // namespace Screens
