#pragma once
// NotificationInfo: one local notification: its texts and when it is due.

#include <string>

#include "client/notification_time.h"

namespace GameClient {

struct NotificationInfo {
  std::string Title;
  std::string Message;
  NotificationTime Time;

  bool operator==(const NotificationInfo&) const = default;
};

}  // namespace GameClient
