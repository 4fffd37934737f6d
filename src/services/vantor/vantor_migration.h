#pragma once
// Moves what an older version kept in the plain preferences into the client's files, once:
// TAV_HB_INTERVAL, TAV_CONFIG, TAV_ALIVE with TAV_SESSION_NOW ("sid,start"), TAV_SESSION_LOG.
// Each key found is deleted after use, and the store saved at once, so that a restart does not
// move the same records again.

#include <cstdint>

#include "foundation/storage/file_store.h"

namespace Engine {
class Preferences;
}

namespace TavPlugin::VantorCenter {

void UpgradeFromOldVersion(const FileStore& store, Engine::Preferences& prefs, std::int64_t now);

}  // namespace TavPlugin::VantorCenter
