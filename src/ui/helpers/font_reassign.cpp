/*
 * Connects font components to the notice that a font's atlas texture was rebuilt. UIFontDirty and
 * TextFontFix each subscribe with a callback that captures this and keep the token, which
 * OnDestroy must give back so that no notice reaches a dead component. TextFontReassign does not
 * subscribe: it sets its font on creation and is told of rebuilds by a TextFontFix above it.
 */
#include "ui/helpers/font_reassign.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/ui/text.h"
#include "foundation/localization/l_resources.h"

namespace TavUI {

namespace {
UIFontDirty* instance = nullptr;
}  // namespace

UIFontDirty* UIFontDirty::Ins() {
  return instance;
}

void UIFontDirty::Awake() {
  // A duplicate never takes the pointer, so its OnDestroy leaves the first instance registered.
  if (instance != nullptr && instance != this) {
    Engine::Destroy(&GetSceneObject());
    return;
  }
  instance = this;
}

void UIFontDirty::Start() {
  // A duplicate does not subscribe; its token stays 0, which OnDestroy reads as nothing to remove.
  if (instance != this) return;
  token_ = Engine::Font::TextureRebuilt().Add([this](const Engine::Font& font) {
    // Each font gets one node, matched by address. A later rebuild marks that node again, as
    // LateUpdate clears marks but keeps nodes.
    const auto it =
        std::find_if(nodes_.begin(), nodes_.end(), [&](const FontUpdateNode& n) { return n.font == &font; });
    if (it == nodes_.end())
      nodes_.push_back({&font, true});
    else
      it->rebuilt = true;
  });
}

void UIFontDirty::LateUpdate() {
  // The texts have already rebuilt themselves on the notice; only the marks are left to clear.
  for (FontUpdateNode& node : nodes_)
    node.rebuilt = false;
}

void UIFontDirty::OnDestroy() {
  if (token_ != 0) Engine::Font::TextureRebuilt().Remove(token_);
  token_ = 0;
  if (instance == this) instance = nullptr;
}

std::function<Engine::Font*(std::string_view path)> TextFontReassign::onFontReq;

void TextFontReassign::ReAssign() {
  Engine::Text* text = GetSceneObject().GetComponent<Engine::Text>();
  if (text == nullptr) return;
  Engine::Font* font =
      onFontReq ? onFontReq(fontPath) : TavPlugin::Localization::LResources::Load<Engine::Font>(fontPath);
  // A missing font is only warned about; the null still goes to SetFont.
  if (font == nullptr) Engine::Log::Warning("No font '{}' for text '{}'", fontPath, GetSceneObject().Name());
  text->SetFont(font);
}

void TextFontReassign::UpdateFont(const Engine::Font& font) {
  Engine::Text* text = GetSceneObject().GetComponent<Engine::Text>();
  if (text != nullptr && text->GetFont() == &font) text->SetAllDirty();
}

void TextFontFix::Awake() {
  token_ = Engine::Font::TextureRebuilt().Add([this](const Engine::Font& font) {
    // The children are searched on each notice, so texts added after Awake are reached too.
    for (TextFontReassign* reassign : GetSceneObject().GetComponentsInChildren<TextFontReassign>(true))
      reassign->UpdateFont(font);
  });
}

void TextFontFix::OnDestroy() {
  if (token_ != 0) Engine::Font::TextureRebuilt().Remove(token_);
  token_ = 0;
}

}  // namespace TavUI
