#pragma once
// ScreenshotSchedule: which frame a run with "--frames N --screenshot <png>" writes. The N-th
// frame, the last one the run asks for; but a picture of the loading view tells nothing, so when
// the home page is not shown by then the run goes on until the first frame that shows it.
// Exactly one frame is picked.
namespace App {

class ScreenshotSchedule {
 public:
  // frames below 1 count as 1.
  explicit ScreenshotSchedule(int frames) : frames_(frames < 1 ? 1 : frames) {}

  // A frame is about to be drawn (the first call is frame 1); shown: it shows the home page.
  // True for the frame to write, once.
  bool NextFrame(bool shown);
  // The frames counted so far, and the one picked (0 until then).
  int Frames() const { return frame_; }
  int PickedFrame() const { return picked_; }

 private:
  int frames_;
  int frame_ = 0;
  int picked_ = 0;
};

}  // namespace App
