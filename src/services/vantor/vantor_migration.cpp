#include "services/vantor/vantor_migration.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/platform/preferences.h"
#include "foundation/json/j_object.h"
#include "services/vantor/vantor_files.h"

namespace TavPlugin::VantorCenter {

using namespace Data::Json;

namespace {

std::optional<std::int64_t> ReadLong(std::string_view text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void UpgradeFromOldVersion(const FileStore& store, Engine::Preferences& prefs, std::int64_t now) {
  constexpr std::string_view kHbInterval = "TAV_HB_INTERVAL";
  constexpr std::string_view kConfig = "TAV_CONFIG";
  constexpr std::string_view kAlive = "TAV_ALIVE";
  constexpr std::string_view kSessionNow = "TAV_SESSION_NOW";
  constexpr std::string_view kSessionLog = "TAV_SESSION_LOG";
  bool changed = false;

  if (prefs.HasKey(kHbInterval)) {
    auto param = MakeToken<JObject>();
    param->Set("hbInterval", prefs.GetInt(kHbInterval));
    store.Save(Files::kParam, param->ToString());
    prefs.DeleteKey(kHbInterval);
    changed = true;
  }
  if (prefs.HasKey(kConfig)) {
    store.Save(Files::kConfig, prefs.GetString(kConfig));
    prefs.DeleteKey(kConfig);
    changed = true;
  }
  std::int64_t alive = 0;
  if (prefs.HasKey(kAlive)) {
    alive = ReadLong(prefs.GetString(kAlive)).value_or(0);
    prefs.DeleteKey(kAlive);
    changed = true;
  }
  if (prefs.HasKey(kSessionNow)) {
    std::string value = prefs.GetString(kSessionNow);
    auto comma = value.find(',');
    if (comma != std::string::npos) {
      std::string sid = value.substr(0, comma);
      std::int64_t start = ReadLong(std::string_view(value).substr(comma + 1)).value_or(0);
      if (start > 0 && !sid.empty() && alive >= start) {
        auto session = MakeToken<JObject>();
        session->Set("se", sid);
        session->Set("start", start);
        session->Set("last", alive);
        store.Save(Files::kSession, session->ToString());
      }
    }
    prefs.DeleteKey(kSessionNow);
    changed = true;
  }
  if (prefs.HasKey(kSessionLog)) {
    store.Save(Files::NextEventPath(store, now), prefs.GetString(kSessionLog));
    prefs.DeleteKey(kSessionLog);
    changed = true;
  }
  if (changed) prefs.Save();
}

}  // namespace TavPlugin::VantorCenter
