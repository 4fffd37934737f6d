#include "app/screenshot_schedule.h"

namespace App {

bool ScreenshotSchedule::NextFrame(bool boardDrawn) {
  ++frame_;
  if (picked_ != 0 || frame_ < frames_ || !boardDrawn) return false;
  picked_ = frame_;
  return true;
}

}  // namespace App
