#pragma once
// ZoneClock: a clock for tests whose time moves only when told and whose local time is a real
// time zone of the system's database, for the days a DST change makes 23 or 25 hours long. The
// zone is put in TZ for the clock's life and the previous TZ restored after; install the clock
// with ScopedClockSource as any other.

#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/wall_clock.h"

namespace Engine::Testing {

class ZoneClock final : public ClockSource {
 public:
  ZoneClock(const std::string& zone, std::int64_t unixSeconds) : nowMilliseconds_(unixSeconds * 1000) {
    if (const char* previous = getenv("TZ")) previousZone_ = previous;
    setenv("TZ", zone.c_str(), 1);
    tzset();
  }
  ~ZoneClock() override {
    if (previousZone_) {
      setenv("TZ", previousZone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ZoneClock(const ZoneClock&) = delete;
  ZoneClock& operator=(const ZoneClock&) = delete;

  void SetNowUnixSeconds(std::int64_t seconds) { nowMilliseconds_ = seconds * 1000; }

  std::int64_t NowUnixMilliseconds() const override { return nowMilliseconds_; }
  LocalDateTime ToLocal(std::int64_t unixSeconds) const override { return system_.ToLocal(unixSeconds); }
  std::int64_t FromLocal(const LocalDateTime& local) const override { return system_.FromLocal(local); }

 private:
  std::int64_t nowMilliseconds_;
  std::optional<std::string> previousZone_;
  SystemClock system_;
};

}  // namespace Engine::Testing
