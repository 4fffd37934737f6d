#pragma once
// The wall clock: the current Unix time and its local-time breakdown, through an injectable
// ClockSource. The game reads it through WallClock; tests install a FakeClock with a settable
// time and a fixed UTC offset (ScopedClockSource).

#include <cstdint>

namespace Engine {

// A local date and time. Fields out of range roll over when converted (day 32 is the next month).
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 Sunday .. 6 Saturday; output only
  int yearDay = 0;  // 0..365; output only

  bool operator==(const LocalDateTime&) const = default;
};

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual std::int64_t NowUnixMilliseconds() const = 0;
  virtual LocalDateTime ToLocal(std::int64_t unixSeconds) const = 0;
  // The Unix second of a local date-time (in a DST overlap, the system's choice).
  virtual std::int64_t FromLocal(const LocalDateTime& local) const = 0;
};

// The system clock and time zone (localtime_r / mktime; TZ is honoured).
class SystemClock final : public ClockSource {
 public:
  std::int64_t NowUnixMilliseconds() const override;
  LocalDateTime ToLocal(std::int64_t unixSeconds) const override;
  std::int64_t FromLocal(const LocalDateTime& local) const override;
};

// A clock for tests: the time moves only when told; local time is UTC plus a fixed offset.
class FakeClock final : public ClockSource {
 public:
  explicit FakeClock(std::int64_t unixMilliseconds = 0, int utcOffsetSeconds = 0)
      : nowMilliseconds_(unixMilliseconds), utcOffsetSeconds_(utcOffsetSeconds) {}

  void SetNowUnixSeconds(std::int64_t seconds) { nowMilliseconds_ = seconds * 1000; }
  void SetNowUnixMilliseconds(std::int64_t milliseconds) { nowMilliseconds_ = milliseconds; }
  void AdvanceSeconds(std::int64_t seconds) { nowMilliseconds_ += seconds * 1000; }
  void SetUtcOffsetSeconds(int offset) { utcOffsetSeconds_ = offset; }

  std::int64_t NowUnixMilliseconds() const override { return nowMilliseconds_; }
  LocalDateTime ToLocal(std::int64_t unixSeconds) const override;
  std::int64_t FromLocal(const LocalDateTime& local) const override;

 private:
  std::int64_t nowMilliseconds_;
  int utcOffsetSeconds_;
};

class WallClock {
 public:
  WallClock() = delete;

  static std::int64_t NowUnixSeconds();
  static std::int64_t NowUnixMilliseconds();
  static LocalDateTime Now() { return ToLocal(NowUnixSeconds()); }
  static LocalDateTime ToLocal(std::int64_t unixSeconds);
  static std::int64_t FromLocal(const LocalDateTime& local);
  // The Unix second of 00:00:00 local time on the day that holds unixSeconds.
  static std::int64_t LocalMidnight(std::int64_t unixSeconds);
  // Seconds since 1970-01-01 00:00:00 local time (the local fields counted as if they were UTC),
  // the form the game stores its time stamps in.
  static std::int64_t LocalStamp(std::int64_t unixSeconds);
  static std::int64_t NowLocalStamp() { return LocalStamp(NowUnixSeconds()); }

  // The source in use; the system clock unless a test installed another.
  static const ClockSource& Source();
  // Null restores the system clock. The source must outlive its use.
  static void SetSource(const ClockSource* source);
};

// Installs a source for its lifetime and restores the previous one.
class ScopedClockSource {
 public:
  explicit ScopedClockSource(const ClockSource& source);
  ~ScopedClockSource();
  ScopedClockSource(const ScopedClockSource&) = delete;
  ScopedClockSource& operator=(const ScopedClockSource&) = delete;

 private:
  const ClockSource* previous_;
};

// Days since 1970-01-01 of a proleptic Gregorian date (month and day may be out of range).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);

}  // namespace Engine
