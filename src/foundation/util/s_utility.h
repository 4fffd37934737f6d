#pragma once
// SUtility: time stamps and the number and time texts the game modules and screens share.
//
// A time stamp is a signed 64-bit count of whole seconds that equals the Unix time of the instant
// (1970-01-01 00:00:00 UTC as seen in the device's time zone, counted to a local date and time).
// Days are told apart by the local midnight, so "today" follows the device's time zone. Every
// reading of the clock goes through Engine::WallClock, which tests replace.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/math.h"
#include "engine/time/wall_clock.h"
#include "engine/tween/tween.h"

namespace Engine {
class TweenManager;
class Transform;
}  // namespace Engine

class SUtility {
 public:
  SUtility() = delete;

  // --- Time stamps ---
  // The stamp of a local date and time (fields out of range roll over).
  static std::int64_t Stamp_TimeToStamp(const Engine::LocalDateTime& localTime);
  // The local date and time of a stamp.
  static Engine::LocalDateTime Stamp_StampToTime(std::int64_t stamp);
  // The stamp of now.
  static std::int64_t Stamp_NowDateTime();
  // Today's 00:00:00 and 23:59:59, local time.
  static std::int64_t Stamp_Today_00_00_00();
  static std::int64_t Stamp_Today_23_59_59();
  // The date's 00:00:00 and 23:59:59; its time of day is ignored.
  static std::int64_t Stamp_Date_00_00_00(const Engine::LocalDateTime& date);
  static std::int64_t Stamp_Date_23_59_59(const Engine::LocalDateTime& date);

  // --- Texts ---
  // A big number shortened by its largest step: 1234 with 1 decimal gives "1.2K", then "M", "B",
  // "T", "AA" (1e15) ... "AE" (1e26). The quotient is rounded to fixNum decimals (0..15, half to
  // even) and written in the current culture; below 1000 it is rounded to a whole number with no
  // suffix. A non-finite number gives "0" with an error line.
  static std::string Kit_FormatBigNum(double num, int fixNum);
  // A clock text of whole seconds: "mm:ss" below an hour, "hh:mm:ss" from an hour on; 0 gives
  // the empty text. A negative time (a countdown that overshot by a frame) reads "00:00".
  static std::string Kit_NumToTime(float time);

  // --- Pointer ---
  // Whether a ray cast of the current event system at the screen point (pixels, origin
  // bottom-left) hits anything, across its enabled raycasters: the UI's, and the 3D scene's
  // where the scene has one. False without an event system.
  static bool UI_IsPointerOverUI(Engine::Vector2 screenPosition);

  // --- Dialogs ---
  // The drop-in of a dialog's content: it jumps to (0, screen height, 0), then moves to
  // (0, -100, 0) in 0.3 s and settles at (0, 0, 0) in 0.1 s, on unscaled time so that a paused
  // game still shows it; action runs at the end. alive guards against a content destroyed
  // meanwhile (see engine/tween/tween_shortcuts.h).
  static void UI_DialogAnimation_1(Engine::TweenManager& tweens, Engine::Transform& content,
                                   std::function<void()> action, Engine::TweenAlive alive = {});
};
