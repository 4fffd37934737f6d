#pragma once
// The font repairs texts need. Our Text already rebuilds itself when its font's atlas is
// rebuilt, so these components only keep templates that carry them working:
// - UIFontDirty (one per app; a second destroys its own object) records which fonts were rebuilt
//   and clears the marks each late update;
// - TextFontFix (on a template root) tells every TextFontReassign below it about a rebuilt font;
// - TextFontReassign (on a text) gives its text the font at fontPath when created: from the
//   onFontReq provider when one is set, else through the language's loader.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/multicast_callback.h"
#include "engine/object/component_registry.h"
#include "engine/ui/font.h"

namespace TavUI {

struct FontUpdateNode {
  const Engine::Font* font = nullptr;
  bool rebuilt = false;
};

class UIFontDirty final : public Engine::Behaviour {
  ENGINE_COMPONENT(UIFontDirty)

 public:
  static void Describe(Engine::ComponentDescriptor<UIFontDirty>&) {}
  // The living instance, or null.
  static UIFontDirty* Ins();

  const std::vector<FontUpdateNode>& Nodes() const { return nodes_; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<FontUpdateNode> nodes_;
  Engine::CallbackToken token_ = 0;
};

class TextFontReassign final : public Engine::Behaviour {
  ENGINE_COMPONENT(TextFontReassign)

 public:
  static void Describe(Engine::ComponentDescriptor<TextFontReassign>& d) {
    d.Field("fontPath", &TextFontReassign::fontPath);
  }

  // Wins over the loaders when set (tests, and fonts a layer above owns).
  static std::function<Engine::Font*(std::string_view path)> onFontReq;

  std::string fontPath;

  void ReAssign();
  // Tells the text that its font's atlas changed when it draws with font.
  void UpdateFont(const Engine::Font& font);

 protected:
  void Awake() override { ReAssign(); }
};

class TextFontFix final : public Engine::Behaviour {
  ENGINE_COMPONENT(TextFontFix)

 public:
  static void Describe(Engine::ComponentDescriptor<TextFontFix>&) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::CallbackToken token_ = 0;
};

}  // namespace TavUI
