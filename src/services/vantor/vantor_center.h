#pragma once
// VantorCenter: the game's client of its game-service backend. It keeps the player's sessions as
// records ("open", "close", "login", "valid") in JSON files under "vantor/" in the persistent
// data folder and uploads them in batches of 50, raw-deflated, whenever the internet is
// reachable; it beats a heartbeat at the interval the server chooses and keeps the server's
// remote config, handed on to whoever listens (the client config's server layer).
//
// Delivery is at least once: a batch leaves its file only when the server answered it (a {"P"}
// or an {"E"} answer). A failed, timed-out or garbled answer keeps the file for the next round,
// so only a batch whose answer was lost on the way can arrive twice.
//
// All state is process-wide; a scene component ("VantorCenter", made by Init and kept across
// scene loads) drives the timers on unscaled time and reacts to pause, resume and quit. Main
// thread only.
//
//   VantorCenter::Init({.AppID = "...", .UDID = deviceId, .PkgType = "test", .PkgVersion = "3.-1"});
//   VantorCenter::SetAccount(deviceId, "none");

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "services/vantor/vantor_config.h"

namespace Engine {
class Preferences;
}

namespace TavPlugin::VantorCenter {

class VantorCenter {
 public:
  // callback(netErr, err, ret): a failure text, or the server's "E" text ("Response format
  // error!" for an answer that is no JSON object), or the answer's "P" (a JNone without one).
  using RequestCallback =
      std::function<void(const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                         const Data::Json::JTokenPtr& ret)>;
  using ConfigListener = std::function<void(const Data::Json::JObjectPtr& config)>;

  // Tests shorten these; the defaults are the game's.
  struct Settings {
    // Every request, uploads included, ends as a network error after this many seconds.
    double requestTimeoutSeconds = 30;
  };
  static Settings& Tuning();

  // --- the game's calls
  // Starts the client (first call: stored values read), or resumes it: the session goes on when
  // the session file's "last" is at most 30 s old, else a "close" and a new "open" record. Then
  // the config listeners hear the stored config.
  static void Init(VantorConfig config);
  // A "login" record when uid differs from CurUid.
  static void SetAccount(std::string uid, std::string name);
  // Once: isValid saved, then a "valid" record.
  static void SetValid();
  static void RequestAPI(std::string_view action, Data::Json::JObjectPtr p, RequestCallback callback);
  // "Feedback.RedPoint"; the answer's "P" read as a truth, false on any failure.
  static void CheckFeedbackRedPoint(std::string_view uid, std::function<void(bool)> callback);

  // --- what others read
  // Told after every Init and after every upload answer that is an object, with Config().
  static int AddConfigListener(ConfigListener listener);
  static void RemoveConfigListener(int id);
  static const Data::Json::JObjectPtr& Config();
  static const std::optional<VantorConfig>& AppConfig();
  static const std::optional<std::string>& CurUid();
  // The feedback page, its query values percent-encoded; empty without a backend.
  static std::string FeedBackURL();
  // The update check's address; empty without a backend.
  static std::string CheckUpdateURL();

  // --- state, for the frame driver, the headless run and tests
  static bool IsSendingLog();
  static int HeartbeatInterval();
  static const std::optional<std::string>& SessionID();
  static std::int64_t SessionStart();
  // The records not yet handed to an upload (current file and pending list).
  static int QueuedRecordCount();

  // Forgets every bit of process-wide state (files stay), drops requests in flight without
  // their answers, and takes its files from rootDir (ending in "/") and its preferences from
  // prefs (null: the default store) from then on. Empty rootDir: the persistent data folder.
  static void ResetForTests(std::string rootDir = {}, Engine::Preferences* prefs = nullptr);

 private:
  friend class VantorCenterComponent;

  // The frame driver's steps.
  static bool SendLogs();
  static void SendHeartbeat();
  static void WriteSessionAlive();
  static void StoreAliveStamp();
};

}  // namespace TavPlugin::VantorCenter
