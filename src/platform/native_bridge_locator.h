#pragma once
// The process's native bridge: found once and kept for the life of the process, as the phone's
// bridge object is. Unless one was installed, the first use makes the desktop native side.
// Thread-safe.

#include <memory>

#include "platform/native_bridge.h"

namespace Platform {

// The bridge; loadAll has run on it before it is first handed out.
std::shared_ptr<NativeBridge> GetNativeBridge();
// Installs a bridge (the app for its platform, tests for a fake); null goes back to the desktop
// native side on the next use. Its loadAll runs when it is first handed out.
void SetNativeBridge(std::shared_ptr<NativeBridge> bridge);

}  // namespace Platform
