#pragma once
// NotificationTime: when a local notification is due, as the native side is handed it. Either a
// delay from now (AddSecond) or a time of today; unset fields of the time of day are filled in
// when it is read (the hour from now, minute and second 0) and keep those values afterwards.

#include <cstdint>

#include "engine/time/wall_clock.h"

namespace GameClient {

struct NotificationTime {
  // -1: not set.
  int Hour = -1;
  int Minute = -1;
  int Second = -1;
  // Seconds from now; 0: not used. When used, the other fields are ignored.
  int AddSecond = 0;

  // The local date and time the notification is due: now plus AddSecond, else today at
  // Hour:Minute:Second, which may lie in the past (the native side decides what that means).
  // Writes the filled-in fields back.
  Engine::LocalDateTime ToDateTime();
  // That local time as milliseconds since 1970-01-01 00:00:00 UTC, through the clock's time zone
  // (a local hour a DST change skips is the zone's business, not a fixed offset's).
  std::int64_t ToTimeMillis();

  bool operator==(const NotificationTime&) const = default;
};

}  // namespace GameClient
