/*
 * Answers a pending screenshot request with one warning, since taking it clears it.
 */
#include "engine/render/renderer.h"

#include "engine/log.h"

namespace Engine {

void NullRenderer::RenderFrame() {
  if (const auto path = TakeScreenshotRequest())
    Log::Warning("[Renderer] no screenshot {} without a window (headless)", path->string());
}

}  // namespace Engine
