/*
 * Gathers helpers for timestamps, number and countdown texts, pointer hits on the UI and a
 * dialog's entrance. The day-boundary stamps replace the time fields of a local date and convert
 * the result. Big numbers are scaled by a table of steps, rounded and then written in the current
 * number culture. The helpers keep no state of their own; clock, culture, event system and screen
 * size are read at each call.
 */
#include "foundation/util/s_utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/events/event_system.h"
#include "engine/log.h"
#include "engine/platform/platform_screen.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/json/number_culture.h"

namespace {

// The threshold is both the smallest value that takes the suffix and its divisor. With one
// decimal, 2.5e26 gives 2.5AE, while 9.55e25 stays one step lower as 95.5AD.
struct BigNumberStep {
  double threshold;
  std::string_view suffix;
};

// Largest first. The top step begins at 1e26 rather than at 1e27, off the pattern of the others;
// the texts the game shows are built on it.
constexpr std::array<BigNumberStep, 9> kBigNumberSteps{{{1e26, "AE"},
                                                        {1e24, "AD"},
                                                        {1e21, "AC"},
                                                        {1e18, "AB"},
                                                        {1e15, "AA"},
                                                        {1e12, "T"},
                                                        {1e9, "B"},
                                                        {1e6, "M"},
                                                        {1e3, "K"}}};

constexpr int kMaxRoundingDigits = 15;

// Half to even at the given decimals, by scaling as the game's number library does.
double RoundHalfToEven(double value, int digits) {
  const double scale = std::pow(10.0, digits);
  const double scaled = value * scale;
  // Scaling a huge value can overflow to infinity; the value is then returned unrounded.
  if (!std::isfinite(scaled)) return value;
  // Ties go to even in the default rounding mode: 0.125 at two digits becomes 12.5, then 12, then
  // 0.12.
  return std::nearbyint(scaled) / scale;
}

// The shortest text that reads back as the same double, in the current culture.
std::string CultureNumberText(double value) {
  std::string text = fmt::format("{}", value);
  const char separator = TavPlugin::Data::Json::NumberCulture::Current().DecimalSeparator();
  for (char& c : text) {
    if (c == '.') c = separator;
    // Very large values are formatted with an exponent, whose letter is shown as a capital.
    if (c == 'e') c = 'E';
  }
  return text;
}

// Works on a copy, so the caller's date keeps its own time.
Engine::LocalDateTime AtTimeOfDay(Engine::LocalDateTime date, int hour, int minute, int second) {
  date.hour = hour;
  date.minute = minute;
  date.second = second;
  return date;
}

}  // namespace

std::int64_t SUtility::Stamp_TimeToStamp(const Engine::LocalDateTime& localTime) {
  return Engine::WallClock::FromLocal(localTime);
}

Engine::LocalDateTime SUtility::Stamp_StampToTime(std::int64_t stamp) {
  return Engine::WallClock::ToLocal(stamp);
}

std::int64_t SUtility::Stamp_NowDateTime() {
  return Engine::WallClock::NowUnixSeconds();
}

std::int64_t SUtility::Stamp_Today_00_00_00() {
  return Stamp_Date_00_00_00(Engine::WallClock::Now());
}

std::int64_t SUtility::Stamp_Today_23_59_59() {
  return Stamp_Date_23_59_59(Engine::WallClock::Now());
}

std::int64_t SUtility::Stamp_Date_00_00_00(const Engine::LocalDateTime& date) {
  return Engine::WallClock::FromLocal(AtTimeOfDay(date, 0, 0, 0));
}

// The last whole second of the day, so a range check against it should include the end.
std::int64_t SUtility::Stamp_Date_23_59_59(const Engine::LocalDateTime& date) {
  return Engine::WallClock::FromLocal(AtTimeOfDay(date, 23, 59, 59));
}

std::string SUtility::Kit_FormatBigNum(double num, int fixNum) {
  if (!std::isfinite(num)) {
    Engine::Log::Error("[SUtility] Kit_FormatBigNum got {}; \"0\" is shown", num);
    return "0";
  }
  if (fixNum < 0 || fixNum > kMaxRoundingDigits) {
    Engine::Log::Error("[SUtility] Kit_FormatBigNum: {} decimals is outside 0..{}; clamped", fixNum,
                       kMaxRoundingDigits);
    fixNum = std::clamp(fixNum, 0, kMaxRoundingDigits);
  }
  // The first match wins, so the table must stay sorted from largest to smallest. The step is
  // chosen before rounding: 1234567 at two decimals gives 1.23M, while 999999 at none rounds to
  // 1000 and keeps the K.
  for (const BigNumberStep& step : kBigNumberSteps) {
    if (num >= step.threshold) {
      return CultureNumberText(RoundHalfToEven(num / step.threshold, fixNum)) + std::string(step.suffix);
    }
  }
  // Reached below 1000 and by all negative numbers, which therefore get no suffix: -5000 stays
  // -5000. fixNum is ignored and the value rounded to a whole number.
  return CultureNumberText(RoundHalfToEven(num, 0));
}

std::string SUtility::Kit_NumToTime(float time) {
  // Just an exact zero gives the empty text; 0.5 and negative times come out as 00:00.
  if (time == 0.0f) return "";
  if (!std::isfinite(time)) {
    Engine::Log::Error("[SUtility] Kit_NumToTime got {}; the empty text is shown", time);
    return "";
  }
  // Far beyond any countdown, and keeps the conversion below in range.
  constexpr float kLongest = 1e15f;
  // Fractions are cut off, not rounded: 75.9 shows 01:15. From 3600 seconds an hours field
  // appears, so 3725 shows 01:02:05, and it widens past 99 hours.
  const auto seconds = static_cast<std::int64_t>(std::clamp(time, 0.0f, kLongest));
  const std::int64_t hours = seconds / 3600;
  const std::int64_t minutes = (seconds - hours * 3600) / 60;
  if (seconds < 3600) return fmt::format("{:02}:{:02}", minutes, seconds % 60);
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

bool SUtility::UI_IsPointerOverUI(Engine::Vector2 screenPosition) {
  const Engine::EventSystem* events = Engine::EventSystem::Current();
  // Without a current event system nothing can be hit, so the answer is no.
  if (events == nullptr) return false;
  std::vector<Engine::RaycastResult> hits;
  events->RaycastAll(screenPosition, hits);
  return !hits.empty();
}

void SUtility::UI_DialogAnimation_1(Engine::TweenManager& tweens, Engine::Transform& content,
                                    std::function<void()> action, Engine::TweenAlive alive) {
  // Starts one screen height above the resting place, falls to 100 units below it in 0.3 seconds
  // and settles at zero in another 0.1. Any earlier local position of content is overwritten.
  content.SetLocalPosition({0.0f, static_cast<float>(Engine::Screen::Height()), 0.0f});
  Engine::SequenceHandle drop =
      Engine::Tweens::Sequence(tweens)
          .Append(Engine::Tweens::LocalMove(tweens, content, {0.0f, -100.0f, 0.0f}, 0.3f, alive))
          .Append(Engine::Tweens::LocalMove(tweens, content, Engine::kVector3Zero, 0.1f, alive));
  // An empty action is left out, since calling an empty std::function throws. Otherwise it is
  // appended after both moves.
  if (action) drop.AppendCallback(std::move(action));
  drop.SetUpdate(true).SetTarget(&content);
}
