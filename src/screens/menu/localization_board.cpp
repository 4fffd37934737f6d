/*
 * Runs seven lines through a single text field when the page is shown: one formatted from a fixed
 * pattern, then six looked up by key. ShowTexts builds them without needing a page, and OnUIShow
 * writes them in order.
 */
#include "screens/menu/localization_board.h"

#include <array>

#include "engine/log.h"
#include "foundation/json/number_culture.h"
#include "foundation/localization/composite_format.h"
#include "foundation/localization/localized_util.h"
#include "screens/menu/mod_menu.h"

namespace Screens {
namespace {

// Not a localization key, so the wording stays the same in every language; with kOnline at 5 it
// reads "当前在线：5 人".
constexpr std::string_view kOnlineFormat = "当前在线：{0} 人";
// The order matters: the last key's text is the one left on screen.
constexpr std::array<std::string_view, 6> kKeys = {
    "UI_LOCALIZATIONBOARD_ONUISHOW_1", "UI_LOCALIZATIONBOARD_ONUISHOW_2", "UI_LOCALIZATIONBOARD_ONUISHOW_3",
    "UI_LOCALIZATIONBOARD_ONUISHOW_4", "UI_LOCALIZATIONBOARD_ONUISHOW_5", "UI_LOCALIZATIONBOARD_ONUISHOW_6"};

}  // namespace

void LocalizationBoard::Show() {
  if (ModMenu* menu = ModMenu::Ins()) {
    menu->Cover(std::vector<std::string>{"UI/LocalizationBoard"}, false, {});
  } else {
    Engine::Log::Warning("[Screens] no menu stack: the localization page cannot open");
  }
}

std::vector<std::string> LocalizationBoard::ShowTexts() {
  std::vector<std::string> texts;
  const TavLocalization::FormatArg online[] = {kOnline};
  texts.push_back(
      TavLocalization::FormatComposite(kOnlineFormat, online, TavPlugin::Data::Json::NumberCulture::Current())
          .text);
  // Looked up at each call and not kept, so a language change is picked up at the next show.
  for (const std::string_view key : kKeys)
    texts.push_back(TavLocalization::LocalizedUtil::T(key));
  return texts;
}

void LocalizationBoard::OnUIShow(const TavUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  Engine::Text* text = dynamicText.Get();
  // Without the field the page still opens, with no text written.
  if (text == nullptr) {
    Engine::Log::Error("[LocalizationBoard] the template sets no dynamicText");
    return;
  }
  for (const std::string& line : ShowTexts())
    text->SetText(line);
}

void LocalizationBoard::OnBackClick() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
}

}  // namespace Screens
