/*
 * Checks the calendar arithmetic through a FakeClock and the system clock against a real time
 * zone. Most checks go through the static WallClock functions, with a ScopedClockSource keeping
 * each fake source local to its block.
 */
#include "engine/time/wall_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Engine {
namespace {

// 1700000000 is 22:13:20 UTC on 14 November, so 8 hours ahead it is 06:13:20 on the 15th. Local
// midnight lies 22400 seconds earlier, at 1699977600.
TEST(WallClockTest, FakeClockBreaksTimeDownInItsZone) {
  struct Case {
    const char* name;
    std::int64_t unix;
    int offset;
    LocalDateTime local;
    std::int64_t midnight;
  };
  const Case cases[] = {
      {"epoch in UTC", 0, 0, {1970, 1, 1, 0, 0, 0, 4, 0}, 0},
      {"Beijing evening", 1700000000, 8 * 3600, {2023, 11, 15, 6, 13, 20, 3, 318}, 1699977600},
      {"west of UTC crosses back a day",
       1700000000,
       -10 * 3600,
       {2023, 11, 14, 12, 13, 20, 2, 317},
       1699956000},
      {"leap day", 951782400, 0, {2000, 2, 29, 0, 0, 0, 2, 59}, 951782400},
      {"before 1970", -86400, 0, {1969, 12, 31, 0, 0, 0, 3, 364}, -86400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeClock clock(c.unix * 1000, c.offset);
    ScopedClockSource scope(clock);
    EXPECT_EQ(WallClock::NowUnixSeconds(), c.unix);
    // Equality covers weekday and yearDay too, which is why the table spells them out. yearDay
    // starts at 0, so 29 February is 59.
    EXPECT_EQ(WallClock::Now(), c.local);
    EXPECT_EQ(WallClock::FromLocal(c.local), c.unix);
    EXPECT_EQ(WallClock::LocalMidnight(c.unix), c.midnight);
    EXPECT_EQ(WallClock::LocalStamp(c.unix), c.unix + c.offset);
  }
}

TEST(WallClockTest, OutOfRangeFieldsRollOver) {
  FakeClock clock;
  ScopedClockSource scope(clock);
  const LocalDateTime day32{2024, 1, 32, 0, 0, 0};
  const LocalDateTime month13{2023, 13, 1, 0, 0, 0};
  EXPECT_EQ(WallClock::FromLocal(day32), WallClock::FromLocal({2024, 2, 1, 0, 0, 0}));
  EXPECT_EQ(WallClock::FromLocal(month13), WallClock::FromLocal({2024, 1, 1, 0, 0, 0}));
}

TEST(WallClockTest, SystemClockHonoursTheTimeZone) {
  const char* previous = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = previous != nullptr ? previous : "";
  setenv("TZ", "Asia/Shanghai", 1);
  // Makes the C library read the changed TZ; needed again after restoring it.
  tzset();
  const SystemClock clock;
  const LocalDateTime local = clock.ToLocal(1700000000);
  EXPECT_EQ(local.hour, 6);
  EXPECT_EQ(clock.FromLocal(local), 1700000000);
  // An unset variable is removed again rather than left as an empty string.
  if (previous != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  EXPECT_GT(clock.NowUnixMilliseconds(), 1700000000000);
}

TEST(WallClockTest, TheScopeRestoresTheSystemClock) {
  {
    // Takes milliseconds, so 5000 is second 5. Declared before the scope so that it outlives it.
    FakeClock clock(5000);
    ScopedClockSource scope(clock);
    EXPECT_EQ(WallClock::NowUnixSeconds(), 5);
    clock.AdvanceSeconds(10);
    // The scope holds a pointer to the clock, not a copy, so the advance shows through.
    EXPECT_EQ(WallClock::NowUnixSeconds(), 15);
  }
  EXPECT_GT(WallClock::NowUnixSeconds(), 1700000000);
}

}  // namespace
}  // namespace Engine
