#pragma once
// DesktopNativeSide: the native side of a phone, played on the desktop. It answers every
// operation the game calls the way a phone without adverts, store, account or notifications
// would, unless the scripted answers (NativeScript) say otherwise; opens web pages in the
// system's browser; and keeps a record of what a phone would have shown or done (vibrations,
// notifications, calls) for tests and for a look in the log. Every call is logged with its
// arguments, secrets taken out.
//
// Answers go to the callbacks given by "setCallback" inside the call that asks for them, on the
// calling thread; the game's side queues them for the next frame as it does a phone's.
// Adverts: a shown advert answers its start id with {"Status": true} and its finish id with
// {"Status": true} when finished, {"Status": false} when cancelled; one that fails answers the
// finish id only, with {"Status": false}. With "VideoSeconds" scripted, a shown video's finish
// answer waits that many real seconds (on the current runtime's delayed calls); with
// "DuplicateAnswers", every callback is answered twice. A purchase that succeeds answers
// {"Status": true, "storeID", "orderId"} and then raises "IAP.Result"; one that fails answers
// "null", which the game reads as no purchase.
//
// Main thread only, like the game calls that drive it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop/native_script.h"
#include "platform/desktop/url_opener.h"
#include "platform/native_bridge.h"

namespace Platform::Desktop {

struct VibrationRecord {
  int duration = 0;
  int amplitude = 0;
  bool operator==(const VibrationRecord&) const = default;
};

struct NotificationRecord {
  std::string title;
  std::string message;
  std::int64_t timeMillis = 0;
  bool repeatDay = false;
  bool operator==(const NotificationRecord&) const = default;
};

// One "reportEvent": the event id and its map as the phone's HashMap got it.
struct ReportedEvent {
  std::string id;
  NativeMap values;
  bool operator==(const ReportedEvent&) const = default;
};

// One advert call: its method ("showVideoAds", "hideBannerAds" ...), the placement (empty for the
// calls without one) and the corner text of the placed adverts (empty for the others).
struct AdvertCall {
  std::string method;
  std::string placement;
  std::string corners;
  bool operator==(const AdvertCall&) const = default;
};

class DesktopNativeSide final : public NativeBridge {
 public:
  // Scripted answers from DefaultNativeScriptPath(), read at loadAll; the browser through
  // SpawnDetached.
  DesktopNativeSide();

  // --- NativeBridge ---
  // Reads the scripted answers.
  void loadAll() override;
  // Function ids 0 to 6 and 10 to 43 name this side's methods; 7 to 9 and others give "".
  std::string getFunc(int id) const override;
  NativeResult Call(std::string_view method, const NativeArgs& args) override;

  // --- Set-up ---
  // Reads the scripted answers from this file now; the file is read again whenever it changes.
  void SetScriptPath(std::filesystem::path file);
  const std::filesystem::path& ScriptPath() const { return scriptPath_; }
  const NativeScript& Script() const { return script_; }
  void SetProgramLauncher(ProgramLauncher launcher) { launcher_ = std::move(launcher); }

  // --- What a phone would have done ---
  const std::vector<VibrationRecord>& Vibrations() const { return vibrations_; }
  // Scheduled local notifications that no "cleanNotification" has taken away yet.
  const std::vector<NotificationRecord>& Notifications() const { return notifications_; }
  int CleanNotificationCount() const { return cleanCount_; }
  // The method names called, in order.
  const std::vector<std::string>& Calls() const { return calls_; }
  bool BannerShown() const { return bannerShown_; }
  const std::vector<ReportedEvent>& ReportedEvents() const { return reportedEvents_; }
  const std::vector<AdvertCall>& AdvertCalls() const { return advertCalls_; }

 private:
  using Handler = std::function<NativeResult(const NativeArgs&)>;

  void RefreshScript();
  void Answer(int callbackId, const std::string& content);
  // The finish answer of a shown video, now or after the scripted seconds.
  void AnswerVideoFinish(int callbackId, const std::string& content);
  void Raise(const std::string& evt, const std::string& content);
  NativeResult ShowAdvert(const NativeArgs& args, AdOutcome outcome, bool ready, bool video);
  // Keeps an advert call; texts: how many of its first arguments are the placement and corners.
  void RecordAdvert(std::string_view method, const NativeArgs& args, int texts);
  NativeResult Order(const NativeArgs& args);
  void AddHandlers();

  std::map<std::string, Handler, std::less<>> handlers_;
  std::shared_ptr<NativeCallbacks> callbacks_;
  std::filesystem::path scriptPath_;
  std::filesystem::file_time_type scriptTime_{};
  bool scriptLoaded_ = false;
  NativeScript script_;
  ProgramLauncher launcher_;
  std::vector<VibrationRecord> vibrations_;
  std::vector<NotificationRecord> notifications_;
  int cleanCount_ = 0;
  std::vector<std::string> calls_;
  bool bannerShown_ = false;
  std::vector<ReportedEvent> reportedEvents_;
  std::vector<AdvertCall> advertCalls_;
  int orderCount_ = 0;
};

}  // namespace Platform::Desktop
