#pragma once
// The menu boot's two decisions, apart from the scene so that tables can test them: which
// language the game starts in, and whether an update check is due.

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/localization/language_enum.h"

namespace Screens {

// Seconds after a check that found nothing before the next one is sent.
inline constexpr std::int64_t kUpdateCheckInterval = 10800;

// The stored name ("lang", any letter case) when it names a language; else the system language
// when the game has its texts (Simplified or Traditional Chinese, English); else English.
TavPlugin::Localization::LanguageEnum ChooseMenuLanguage(std::optional<std::string_view> stored,
                                                         TavPlugin::Localization::LanguageEnum system);

// A check is due once more than the interval has passed since the last passing check
// (passTime 0: none yet in this process, so the first check always runs).
bool UpdateCheckDue(std::int64_t now, std::int64_t passTime);

}  // namespace Screens
