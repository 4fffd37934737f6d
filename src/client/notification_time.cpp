#include "client/notification_time.h"

namespace GameClient {

Engine::LocalDateTime NotificationTime::ToDateTime() {
  const std::int64_t now = Engine::WallClock::NowUnixSeconds();
  if (AddSecond != 0) return Engine::WallClock::ToLocal(now + AddSecond);
  Engine::LocalDateTime local = Engine::WallClock::ToLocal(now);
  if (Hour == -1) Hour = local.hour;
  if (Minute == -1) Minute = 0;
  if (Second == -1) Second = 0;
  local.hour = Hour;
  local.minute = Minute;
  local.second = Second;
  // Weekday and day of the year are outputs only; the date stays today's.
  return Engine::WallClock::ToLocal(Engine::WallClock::FromLocal(local));
}

std::int64_t NotificationTime::ToTimeMillis() {
  // A delay keeps the milliseconds of now, as a clock reading plus seconds does.
  if (AddSecond != 0) return Engine::WallClock::NowUnixMilliseconds() + std::int64_t{AddSecond} * 1000;
  return Engine::WallClock::FromLocal(ToDateTime()) * 1000;
}

}  // namespace GameClient
