#pragma once
// NotificationModule: the local notifications of the native side. Pending ones are cleared at
// start-up and whenever the app returns to the foreground; on pause every message of the
// repeat-daily list is scheduled. Nothing fills that list in this game, so in practice the module
// only clears. It saves nothing.
//
// The native module lives in a layer above the client: the app hands this module the two native
// calls (SetLinks). An empty link leaves a log line and does nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/base_module.h"
#include "client/notification_info.h"

namespace GameClient {

class NotificationModule final : public BaseModule {
 public:
  struct Links {
    // NativeModule.LocalNotification: time in milliseconds since 1970-01-01 UTC.
    std::function<void(const std::string& title, const std::string& message, std::int64_t timeMillis,
                       bool isRepeatDay)>
        localNotification;
    // NativeModule.CleanNotification.
    std::function<void()> cleanNotification;
  };

  void SetLinks(Links links) { links_ = std::move(links); }
  const Links& GetLinks() const { return links_; }

  // --- BaseModule ---
  // Clean(), then cb at once.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::string ToJsonKey() const override { return {}; }
  JObjectPtr ToJsonValue() const override { return nullptr; }

  // --- Native calls ---
  // Clears the pending notifications (the client calls it on resume, once initialised).
  void Clean();
  // Schedules every entry of the repeat-daily list, in order (the client calls it on pause, once
  // initialised). An empty list sends nothing.
  void Register();
  // Schedules one notification now, not repeating.
  void Send(NotificationInfo info);
  // Reads the due time (filling in its unset fields) and hands the notification to the native side.
  void Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                bool isRepeatDay);

  // --- The repeat-daily list (empty at start) ---
  // Adds info unless an equal entry is already there.
  void AddRepeat(const NotificationInfo& info);
  const std::vector<NotificationInfo>& RepeatDayMessage() const { return repeatDayMessage_; }

 private:
  Links links_;
  std::vector<NotificationInfo> repeatDayMessage_;
};

}  // namespace GameClient
