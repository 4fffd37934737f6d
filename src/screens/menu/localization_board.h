#pragma once
// LocalizationBoard: a page that shows how texts follow the language. On show its one text runs
// through a fixed line formatted with a number, then the six texts of
// "UI_LOCALIZATIONBOARD_ONUISHOW_1".."_6" in the current language, each replacing the one before at
// once, so the last one stays. Its back button (bound in the template) closes it. No button of the
// game opens it; Show does.
//
// Template field: dynamicText; the back button calls OnBackClick.

#include <string>
#include <vector>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/ui/text.h"
#include "ui/stack/ui_behaviour.h"

namespace Screens {

class LocalizationBoard final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(LocalizationBoard)

 public:
  static void Describe(Engine::ComponentDescriptor<LocalizationBoard>& d) {
    d.Field("dynamicText", &LocalizationBoard::dynamicText)
        .Method("OnBackClick", &LocalizationBoard::OnBackClick);
  }
  // The online count the first line is formatted with.
  static constexpr int kOnline = 5;

  // Covers the menu's stack with the page.
  static void Show();
  // What dynamicText shows on show, in order, in the current language.
  static std::vector<std::string> ShowTexts();

  void OnUIShow(const TavUI::UIArgs& args) override;
  // Closes the top of the menu's stack, this page.
  void OnBackClick();

  Engine::Handle<Engine::Text> dynamicText;
};

}  // namespace Screens
