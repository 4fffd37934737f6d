#pragma once
// CanvasRenderList: the draw lists of every sorting canvas, kept between frames. Update() brings
// them up to date and costs little when nothing changed: it then only walks each canvas's
// transforms to see that no sibling order or parent changed, and compares each drawn graphic's
// world matrix with last frame's; the batches are reused as they are. On a change the canvas is
// walked again (canvas_draw_items.h), dirty meshes are rebuilt, only graphics whose mesh,
// placement, tint or group alpha changed are carried into world space again, and the batches
// are cut anew.
//
// Vertices are in world space: screen pixels for overlay canvases, the scene's world for camera
// and world canvases (drawn with the camera's view and projection). A batch is a run of triangles
// drawn in one call: same texture, same shader, same stencil state, same clip.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/mesh/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_draw_items.h"
#include "engine/ui/ui_material.h"

namespace Engine {

struct UiDrawVertex {
  Vector3 position{0.0f};
  Color32 color{255, 255, 255, 255};  // straight (not premultiplied) alpha
  Vector2 uv{0.0f};
};

struct UiBatch {
  Texture2D* texture = nullptr;  // null: white
  UiShader shader = UiShader::Default;
  StencilState stencil;
  // The scissor in screen pixels (origin bottom-left); only when clipped.
  bool clipped = false;
  Rect scissor;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

struct CanvasDrawList {
  Canvas* canvas = nullptr;  // a sorting canvas
  long long sortKey = 0;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Camera* camera = nullptr;  // null: screen pixels
  std::vector<UiDrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UiBatch> batches;
  // Whether any batch uses the stencil, so the renderer clears it first.
  bool usesStencil = false;
  // Grows with every rebuild of this list: the renderer uploads the vertices again only then.
  std::uint64_t revision = 0;
};

class CanvasRenderList {
 public:
  struct Stats {
    int canvasesRebuilt = 0;
    int graphicsTransformed = 0;
    int meshesRebuilt = 0;
    int batches = 0;
  };

  // Brings the lists up to date; true when any was rebuilt.
  bool Update();
  // In draw order (lowest sort key first).
  const std::vector<CanvasDrawList>& DrawLists() const { return lists_; }
  // What the last Update did.
  const Stats& LastStats() const { return stats_; }
  // Drops everything kept, so the next Update rebuilds all.
  void Invalidate();

 private:
  struct CachedGraphic {
    std::uint64_t drawVersion = 0;
    Matrix4 toWorld{1.0f};
    float alpha = 1.0f;
    int stencilDepth = 0;
    bool unmask = false;
    Texture2D* texture = nullptr;
    StencilState stencil;
    std::vector<UiDrawVertex> vertices;
    std::vector<std::uint32_t> indices;  // relative to vertices
  };
  struct CanvasState {
    std::vector<const Transform*> sequence;
    std::vector<CanvasDrawItem> items;
    std::vector<Matrix4> matrices;  // of the items' graphics, as last built
    Matrix4 canvasToWorld{1.0f};
    std::unordered_map<const void*, CachedGraphic> cache;
  };

  bool NeedsRebuild(const Canvas& canvas, CanvasState& state, bool uiChanged);
  void Rebuild(Canvas& canvas, CanvasState& state, CanvasDrawList& list);

  std::vector<CanvasDrawList> lists_;
  std::unordered_map<const Canvas*, CanvasState> states_;
  std::vector<Canvas*> sortingCanvases_;
  std::uint64_t lastStamp_ = 0;
  std::vector<const Transform*> scratchSequence_;
  Stats stats_;
};

}  // namespace Engine
