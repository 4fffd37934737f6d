#pragma once
// ScreenshotSchedule: which frame a run with "--frames N --screenshot <png>" writes. The N-th
// frame, the last one the run asks for; but a picture of an empty or half-built board tells
// nothing, so when the board is not drawn by then the run goes on until the first frame that
// draws it. Exactly one frame is picked.
namespace App {

class ScreenshotSchedule {
 public:
  // frames below 1 count as 1.
  explicit ScreenshotSchedule(int frames) : frames_(frames < 1 ? 1 : frames) {}

  // A frame is about to be drawn (the first call is frame 1); boardDrawn: it shows the board.
  // True for the frame to write, once.
  bool NextFrame(bool boardDrawn);
  // The frames counted so far, and the one picked (0 until then).
  int Frames() const { return frame_; }
  int PickedFrame() const { return picked_; }

 private:
  int frames_;
  int frame_ = 0;
  int picked_ = 0;
};

}  // namespace App
