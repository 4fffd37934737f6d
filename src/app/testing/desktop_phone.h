#pragma once
// DesktopPhone: the desktop native side as the phone for as long as it lives. What the game asks
// of the phone, the side records, and the test reads the records through ->.

#include <memory>

#include "platform/desktop/desktop_native_side.h"
#include "platform/native_bridge_locator.h"

namespace App::Testing {

class DesktopPhone {
 public:
  DesktopPhone() { Platform::SetNativeBridge(side_); }
  ~DesktopPhone() { Platform::SetNativeBridge(nullptr); }
  DesktopPhone(const DesktopPhone&) = delete;
  DesktopPhone& operator=(const DesktopPhone&) = delete;

  Platform::Desktop::DesktopNativeSide* operator->() const { return side_.get(); }

 private:
  const std::shared_ptr<Platform::Desktop::DesktopNativeSide> side_ =
      std::make_shared<Platform::Desktop::DesktopNativeSide>();
};

}  // namespace App::Testing
