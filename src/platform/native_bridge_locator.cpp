/*
 * Keeps one shared bridge in a function-local static, guarded by a mutex. GetNativeBridge fills
 * the slot on demand; SetNativeBridge replaces the bridge and clears loaded, so loadAll runs for
 * the new one.
 */
#include "platform/native_bridge_locator.h"

#include <mutex>

#include "platform/desktop/desktop_native_side.h"

namespace Platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::shared_ptr<NativeBridge> bridge;
  bool loaded = false;
};

Slot& TheSlot() {
  static Slot slot;
  return slot;
}

}  // namespace

std::shared_ptr<NativeBridge> GetNativeBridge() {
  Slot& slot = TheSlot();
  std::lock_guard lock(slot.mutex);
  if (!slot.bridge) {
    slot.bridge = std::make_shared<Desktop::DesktopNativeSide>();
    slot.loaded = false;
  }
  if (!slot.loaded) {
    slot.loaded = true;
    // Runs under the lock: other threads wait until it is done, and loadAll must not call
    // GetNativeBridge or SetNativeBridge itself.
    slot.bridge->loadAll();
  }
  return slot.bridge;
}

void SetNativeBridge(std::shared_ptr<NativeBridge> bridge) {
  Slot& slot = TheSlot();
  std::lock_guard lock(slot.mutex);
  slot.bridge = std::move(bridge);
  slot.loaded = false;
}

}  // namespace Platform
