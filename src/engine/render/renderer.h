#pragma once
// Renderer: draws the frame of the current runtime: every enabled camera in rising depth (its
// opaque renderers front to back, then the transparent ones back to front, see
// engine/scene/render_list.h), then the overlays of its RenderQueue. The frame loop calls RenderFrame
// in the Render phase.
//
// NullRenderer stands in without a window: same frame loop, nothing drawn.

#include <filesystem>
#include <optional>

#include "engine/render/overlay_renderer.h"

namespace Engine {

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void RenderFrame() = 0;
  // Writes the next frame to a PNG file when it has been drawn.
  void RequestScreenshot(std::filesystem::path path) { screenshotPath_ = std::move(path); }
  RenderQueue& Overlays() { return overlays_; }

 protected:
  // The requested path, cleared.
  std::optional<std::filesystem::path> TakeScreenshotRequest() {
    std::optional<std::filesystem::path> path = std::move(screenshotPath_);
    screenshotPath_.reset();
    return path;
  }

 private:
  std::optional<std::filesystem::path> screenshotPath_;
  RenderQueue overlays_;
};

class NullRenderer final : public Renderer {
 public:
  // A requested screenshot is refused with a log line: there are no pixels.
  void RenderFrame() override;
};

}  // namespace Engine
