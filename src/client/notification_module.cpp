/*
 * Passes local notifications on to the two native calls held in links_. Register and Send share
 * Schedule, which may change the time it is given: Register passes the listed entries themselves,
 * Send its own copy.
 */
#include "client/notification_module.h"

#include <algorithm>

#include "engine/log.h"

namespace GameClient {

void NotificationModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& /*json*/,
                              std::function<void()> cb) {
  // The links have to be set before Init, or this start-up clearing ends in a log line.
  Clean();
  cb();
}

void NotificationModule::Clean() {
  if (!links_.cleanNotification) {
    Engine::Log::Info("[NotificationModule] no native side: nothing to clear");
    return;
  }
  links_.cleanNotification();
}

void NotificationModule::Register() {
  // By reference: reading a time fills in its unset fields, and those stay filled in.
  for (NotificationInfo& info : repeatDayMessage_)
    Schedule(info.Title, info.Message, info.Time, true);
}

void NotificationModule::Send(NotificationInfo info) {
  Schedule(info.Title, info.Message, info.Time, false);
}

void NotificationModule::Schedule(const std::string& title, const std::string& message,
                                  NotificationTime& time, bool isRepeatDay) {
  // Read before the link is checked, so unset fields are filled in even without a native side.
  const std::int64_t millis = time.ToTimeMillis();
  if (!links_.localNotification) {
    Engine::Log::Info("[NotificationModule] no native side: '{}' is not scheduled", title);
    return;
  }
  links_.localNotification(title, message, millis, isRepeatDay);
}

void NotificationModule::AddRepeat(const NotificationInfo& info) {
  // Equality covers title, message and time together: the same texts at another time make a second
  // entry.
  if (std::find(repeatDayMessage_.begin(), repeatDayMessage_.end(), info) != repeatDayMessage_.end()) return;
  repeatDayMessage_.push_back(info);
}

}  // namespace GameClient
