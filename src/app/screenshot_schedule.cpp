/*
 * Counts every frame, even after the pick, and answers true once.
 */
#include "app/screenshot_schedule.h"

namespace App {

bool ScreenshotSchedule::NextFrame(bool shown) {
  ++frame_;
  if (picked_ != 0 || frame_ < frames_ || !shown) return false;
  picked_ = frame_;
  return true;
}

}  // namespace App
