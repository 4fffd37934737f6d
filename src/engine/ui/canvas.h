#pragma once
// Canvas: the root of a piece of UI. Everything below it with a Graphic is drawn by it, after the
// 3D scene, in hierarchy order. A root canvas sizes its own RectTransform from the screen
// (Engine::Screen) and its CanvasScaler: the rect is the screen size divided by the scale factor
// and the transform is scaled by it, so one canvas unit is ScaleFactor() pixels.
//
// Render modes:
//   ScreenSpaceOverlay  world space = screen pixels: the canvas sits at (width/2, height/2, 0)
//                       with its bottom-left at the screen's; no camera.
//   ScreenSpaceCamera   the canvas fills the view of worldCamera at planeDistance in front of it
//                       (an overlay canvas when no camera is set). Hits use the camera.
//   WorldSpace          placed by its own transform and sizeDelta; hits use worldCamera.
//
// Draw order across canvases: by sorting layer, then sorting order, then the order in which the
// canvases were enabled. A nested canvas draws inside its parent canvas at its place in the
// hierarchy, unless it overrides sorting: then it takes its own layer and order like a root.

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/rect_transform.h"
#include "engine/scene/camera.h"

namespace Engine {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
  ENGINE_COMPONENT(Canvas)

 public:
  // Fields: "renderMode" (ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace), "worldCamera",
  // "planeDistance", "overrideSorting", "sortingOrder", "sortingLayerName", "pixelPerfect",
  // "referencePixelsPerUnit".
  static void Describe(ComponentDescriptor<Canvas>& d);

  Canvas() = default;
  Canvas(const Canvas& other);
  ~Canvas() override;

  // --- Settings ---
  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  Camera* WorldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera);
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance);
  bool PixelPerfect() const { return pixelPerfect_; }
  void SetPixelPerfect(bool pixelPerfect) { pixelPerfect_ = pixelPerfect; }
  // Sprites' pixelsPerUnit are compared with this to size images natively.
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

  // --- Sorting ---
  // Only meaningful on nested canvases; a root canvas always sorts by its own layer and order.
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool overrideSorting);
  // The canvas's own order; for a nested canvas without override sorting, the parent's.
  int SortingOrder() const;
  void SetSortingOrder(int order);
  const std::string& SortingLayerName() const;
  // An unknown layer name is logged and the canvas stays on the layer it had.
  void SetSortingLayerName(const std::string& name);
  // The layer's place in SortingLayers (0 for "Default").
  int SortingLayerValue() const;

  // --- Hierarchy ---
  bool IsRootCanvas() const;
  // The top-most enabled canvas above (or this one).
  Canvas* RootCanvas() const;
  // The canvas whose layer and order this one draws with: itself when root or overriding, else
  // its parent canvas's sorting canvas.
  Canvas* SortingCanvas() const;
  // The nearest enabled canvas strictly above this one.
  Canvas* ParentCanvas() const;
  // Where the canvas draws among all sorting canvases, lowest first: a key that compares by
  // layer, then order (ties: the order they were enabled, see AllSortingCanvases).
  long long SortKey() const;

  // --- Scale ---
  // Pixels per canvas unit of the root canvas (1 without a scaler).
  float ScaleFactor() const;
  void SetScaleFactor(float factor);
  // The camera pointer events on this canvas are seen through: null for overlay canvases.
  Camera* EventCamera() const;
  // The screen rect the canvas covers, in pixels.
  Rect PixelRect() const;
  // Places and sizes a root canvas from the screen and its scaler; nothing for nested or world
  // canvases. The canvas update does this each frame; Awake and changes of the settings do it too.
  void RefreshRootPlacement();

  // --- Registered graphics ---
  // The enabled graphics whose nearest canvas is this one, in the order they registered (not
  // draw order: see CanvasRenderList / CollectCanvasDrawItems).
  const std::vector<Graphic*>& Graphics() const { return graphics_; }
  // Grows with every change of this canvas's own settings or its set of graphics.
  std::uint64_t Version() const { return version_; }

  // --- All canvases ---
  // The enabled canvases that are roots or override sorting, in draw order.
  static std::vector<Canvas*> AllSortingCanvases();
  // The enabled canvases in the order they were enabled.
  static const std::vector<Canvas*>& AllCanvases();
  // Runs the layout and graphic rebuilds now (CanvasUpdateRegistry::PerformUpdate): what code
  // calls before it reads positions that layout sets within the same frame.
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class Graphic;
  void RegisterGraphic(Graphic& graphic);
  void UnregisterGraphic(Graphic& graphic);
  // Graphics below this canvas find their canvas again (after it was enabled or disabled).
  void ReattachGraphicsBelow();
  void Touch();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  bool pixelPerfect_ = false;
  float referencePixelsPerUnit_ = 100.0f;
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
  float scaleFactor_ = 1.0f;

  std::vector<Graphic*> graphics_;
  std::uint64_t version_ = 1;
  bool disabling_ = false;  // inside OnDisable: no longer takes graphics
};

}  // namespace Engine
