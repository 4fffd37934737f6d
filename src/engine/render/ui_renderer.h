#pragma once
// UiRenderer: draws the UI canvases after the 3D scene, as one overlay of a Renderer (it adds
// itself to the renderer's overlays and removes itself when destroyed). Each frame it runs the
// canvas update (layout and meshes current), brings the CanvasRenderList up to date and draws
// every sorting canvas in its draw order: overlay canvases in screen pixels, camera and world
// canvases through their camera. Batches use their texture, scissor (RectMask2D) and stencil
// state (Mask); the stencil buffer is cleared before a canvas that uses it.
//
// GPU copies are kept between frames: a canvas's vertices are uploaded again only when its list
// was rebuilt, a texture only when its Version() moved. Needs the renderer's GL context, with an
// 8-bit stencil buffer for masks (Engine::Window asks for one).

#include <cstdint>
#include <unordered_map>

#include "engine/render/gl_shader.h"
#include "engine/render/overlay_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_render_list.h"

namespace Engine {

class UiRenderer final : public IOverlayRenderer {
 public:
  // Draws at overlay sorting order 0; other overlays (debug text, fades) pick theirs around it.
  explicit UiRenderer(Renderer& renderer, int overlayOrder = 0);
  ~UiRenderer() override;
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Valid() const { return shader_.Valid(); }
  int SortingOrder() const override { return overlayOrder_; }
  void DrawOverlay(const OverlayContext& context) override;

  CanvasRenderList& RenderList() { return list_; }
  std::size_t CachedTextureCount() const { return textures_.size(); }
  // Draw calls of the last frame.
  int LastDrawCalls() const { return drawCalls_; }

 private:
  struct GpuList {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::uint64_t revision = 0;
    std::uint64_t lastFrame = 0;
  };
  struct GpuTexture {
    GLuint name = 0;
    std::uint64_t version = 0;
    std::uint64_t lastFrame = 0;
  };

  void DrawList(const CanvasDrawList& list, const OverlayContext& context);
  GpuList& Upload(const CanvasDrawList& list);
  GLuint TextureFor(Texture2D* texture);
  void Sweep();

  Renderer& renderer_;
  int overlayOrder_;
  GlShader shader_;
  CanvasRenderList list_;
  GLuint whiteTexture_ = 0;
  std::unordered_map<const Canvas*, GpuList> lists_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
  std::uint64_t frame_ = 0;
  int drawCalls_ = 0;
};

}  // namespace Engine
