#pragma once
// SimulatedNotch: a desktop window given the safe area of a notched phone, so layouts that keep
// to Screen::SafeArea can be checked by eye and in screenshots without a phone. While one lives,
// the screen's safe area is inset like an iPhone X's, scaled to the screen: in portrait 132 of
// 2436 pixels at the top (the notch) and 102 at the bottom (the home indicator); in landscape
// 132 of 2436 on both sides and 63 of 1125 at the bottom. A new screen size (the window resized)
// gets the insets again, since Screen::SetSize drops the old safe area; listeners hear the size
// first, then the safe area.
//
// Off unless the game is started with it (--notch); tests set Screen::SetSafeArea themselves.
// Main thread only, at most one at a time.

#include "engine/platform/platform_screen.h"

namespace Engine {

class SimulatedNotch {
 public:
  // Insets the current screen at once.
  SimulatedNotch();
  // The whole screen is safe again.
  ~SimulatedNotch();
  SimulatedNotch(const SimulatedNotch&) = delete;
  SimulatedNotch& operator=(const SimulatedNotch&) = delete;

  // The safe area of a width x height screen, in whole pixels: portrait when height >= width.
  static PixelRect SafeAreaFor(int width, int height);

 private:
  void Apply();

  int listenerId_ = 0;
  int appliedWidth_ = 0;
  int appliedHeight_ = 0;
};

}  // namespace Engine
