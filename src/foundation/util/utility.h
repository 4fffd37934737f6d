#pragma once
// Utility: the scene singleton for deferred work. It lives in the first scene and offers
//   - date timers, each due once at a time stamp (SUtility's Unix-second stamps),
//   - interval timers, due again and again after some seconds,
//   - delayed calls on scaled game time.
// Date and interval timers are tested about once a second of unscaled time, so they keep running
// while the game's time scale is 0 (pause dialogs); a timer fires at the first test after it is
// due, never more often than the tests. Nothing is tested before the ready check (the client's
// start-up) answers true.
//
// Callbacks run one by one, each behind its own exception boundary: one that throws is logged and
// neither repeats the callbacks before it nor holds up the rest. A date timer leaves the utility
// before its callbacks run, so it fires once whatever they do.
//
// It also hands the app's pause and resume on (to the game module and the advert module, which
// wire themselves in through SetPauseHandler and SetResumeHandler).

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "foundation/util/singleton.h"
#include "foundation/util/update_timer.h"

class Utility final : public Singleton<Utility> {
 public:
  using Callback = std::function<void()>;

  Utility() = default;
  Utility(const Utility& other);

  // --- Date timers ---
  // Joins the callbacks due at that stamp; a stamp already past fires at the next test.
  TimerId AddTimer(std::int64_t stamp, Callback callback);
  // Nothing for an unknown stamp or id; the stamp's entry goes with its last callback.
  void RemoveTimer(std::int64_t stamp, TimerId id);

  // --- Interval timers ---
  // Joins the callbacks of that interval (which keep their last firing time); a new interval
  // fires at the next test. A negative or non-finite interval is refused with an error line
  // (null id).
  TimerId AddUpdateTimer(float interval, Callback callback);
  void RemoveUpdateTimer(float interval, TimerId id);

  // --- Delayed calls ---
  // Calls callback after seconds of scaled game time (frozen at time scale 0). A routine of this
  // object: it stops when the object is deactivated or destroyed. A null callback is allowed.
  void Delay(Callback callback, float seconds);

  // --- Wiring ---
  // Timers wait until this answers true; without one they run from the first frame.
  void SetReadyCheck(std::function<bool()> isReady) { isReady_ = std::move(isReady); }
  // Runs on every app pause, before ExitTime is set to now.
  void SetPauseHandler(Callback onPause) { onPause_ = std::move(onPause); }
  // Runs on resume once the app has been paused; may update ExitTime.
  void SetResumeHandler(std::function<void(std::int64_t& exitTime)> onResume) {
    onResume_ = std::move(onResume);
  }

  // --- State ---
  // The stamp of the last pause; 0 before the first one.
  std::int64_t ExitTime() const { return exitTime_; }
  std::size_t DateTimerCount() const { return listTimer_.size(); }
  std::size_t UpdateTimerCount() const { return listUpdateTimer_.size(); }

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct DateTimerEntry {
    TimerId id;
    Callback callback;
  };

  void CheckDateTimers();
  void CheckUpdateTimers();
  static void RunGuarded(const Callback& callback, const char* kind);

  std::int64_t exitTime_ = 0;
  std::map<std::int64_t, std::vector<DateTimerEntry>> listTimer_;
  std::map<float, UpdateTimer> listUpdateTimer_;
  // Seconds of unscaled time between two tests.
  float checkTime_ = 1.0f;
  float lastUpdateTimer_ = 0.0f;
  std::uint64_t nextTimerId_ = 1;

  std::function<bool()> isReady_;
  Callback onPause_;
  std::function<void(std::int64_t&)> onResume_;
};
