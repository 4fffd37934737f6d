/*
 * Two functions without state or a clock of their own; the caller passes in the stored name, the
 * system language and the times.
 */
#include "screens/menu/menu_boot_rules.h"

namespace Screens {

using TavPlugin::Localization::LanguageEnum;

LanguageEnum ChooseMenuLanguage(std::optional<std::string_view> stored, LanguageEnum system) {
  if (stored) {
    const std::optional<LanguageEnum> named = TavPlugin::Localization::ParseLanguageEnum(*stored, true);
    // unkonwn counts as no choice, so the system language decides.
    if (named && *named != LanguageEnum::unkonwn) return *named;
  }
  if (system == LanguageEnum::zh || system == LanguageEnum::zht || system == LanguageEnum::en) return system;
  return LanguageEnum::en;
}

bool UpdateCheckDue(std::int64_t now, std::int64_t passTime) {
  return now - passTime > kUpdateCheckInterval;
}

}  // namespace Screens
