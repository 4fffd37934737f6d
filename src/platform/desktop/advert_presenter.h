#pragma once
// AdvertPresenter: how the desktop shows a person the adverts a phone would: a rewarded video as
// a modal stand-in the person finishes or cancels, and the banner as a strip. The windowed game
// installs one on the desktop native side; without one (tests, headless runs) the scripted
// answers decide, as before.

#include <functional>

namespace Platform::Desktop {

class AdvertPresenter {
 public:
  virtual ~AdvertPresenter() = default;
  // Shows the video; done runs once, with true when the person watched it to the end and false
  // when they cancelled it (or the stand-in could not show).
  virtual void ShowVideo(std::function<void(bool finished)> done) = 0;
  virtual void SetBanner(bool shown) = 0;
};

}  // namespace Platform::Desktop
