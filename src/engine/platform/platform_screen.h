#pragma once
// The screen the game draws on: its size in pixels, density, safe area and sleep setting. The
// window layer sets them when the window opens or changes; tests set them directly. Listeners
// hear of every change of the size or the safe area. Main thread only.

#include <functional>

namespace Engine {

// A rectangle in screen pixels, origin at the bottom-left corner.
struct PixelRect {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;
  float height = 0.0F;

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Whether the screen may dim and sleep while the game runs.
enum class SleepTimeout { SystemSetting, NeverSleep };

class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  // Portrait when the height is at least the width, else LandscapeLeft, unless set.
  static ScreenOrientation Orientation();
  // The part of the screen free of notches and rounded corners; the whole screen unless set.
  static PixelRect SafeArea();
  static Engine::SleepTimeout SleepTimeout();

  // A size of zero or less is logged and ignored. A new size drops a safe area set for the old
  // one (the window layer reports the new insets after the size).
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetOrientation(ScreenOrientation orientation);
  // Clipped to the screen; one with no area inside the screen is logged and the whole screen
  // is used instead.
  static void SetSafeArea(const PixelRect& area);
  static void SetSleepTimeout(Engine::SleepTimeout timeout);

  // Called after the size or the safe area changed. The id removes the listener again.
  static int AddChangedListener(std::function<void()> listener);
  static void RemoveChangedListener(int id);

  // Back to the start values (720 x 1280 portrait at 320 dpi, the whole screen safe, system
  // sleep setting); listeners stay.
  static void Reset();
};

}  // namespace Engine
