/*
 * Tracks the enabled canvases, finds which canvas up the hierarchy decides scale, camera and
 * sorting, and fits root canvases to the screen or to a camera's view. ParentCanvas is the base of
 * those questions: the root and the sorting canvas are found by repeating it. Changes go through
 * Touch, which raises the version and reports to UiChanges, and RefreshRootPlacement follows where
 * the placement depends on them. Enabling and disabling also hand graphics over between canvases.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform_screen.h"
#include "engine/scene/sorting_layers.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_changes.h"

namespace Engine {
namespace {

// The order is that of enabling, and AllSortingCanvases relies on it to settle ties.
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// A tolerance on each axis, so that rounding noise does not count as a move and raise the version.
bool NearlyEqual(Vector3 a, Vector3 b) {
  return glm::all(glm::lessThan(glm::abs(a - b), Vector3(1e-4f)));
}

}  // namespace

// The sorting members go through their setters, so an unknown layer name in a template is refused
// as it is in code.
void Canvas::Describe(ComponentDescriptor<Canvas>& d) {
  d.Field("renderMode", &Canvas::renderMode_,
          {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
           {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
           {"WorldSpace", RenderMode::WorldSpace}})
      .Field("worldCamera", &Canvas::worldCamera_)
      .Field("planeDistance", &Canvas::planeDistance_)
      .Field("pixelPerfect", &Canvas::pixelPerfect_)
      .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_)
      .Property("overrideSorting", &Canvas::SetOverrideSorting)
      .Property("sortingOrder", &Canvas::SetSortingOrder)
      .Property("sortingLayerName", &Canvas::SetSortingLayerName);
}

// The list of registered graphics is not copied, because those graphics belong to the other canvas
// and point back to it.
Canvas::Canvas(const Canvas& other)
    : Behaviour(other),
      renderMode_(other.renderMode_),
      worldCamera_(other.worldCamera_),
      planeDistance_(other.planeDistance_),
      pixelPerfect_(other.pixelPerfect_),
      referencePixelsPerUnit_(other.referencePixelsPerUnit_),
      overrideSorting_(other.overrideSorting_),
      sortingOrder_(other.sortingOrder_),
      sortingLayerName_(other.sortingLayerName_),
      scaleFactor_(other.scaleFactor_) {}

// A graphic may outlive its canvas, so its back pointer is cleared here rather than left dangling.
Canvas::~Canvas() {
  std::erase(EnabledCanvases(), this);
  for (Graphic* graphic : graphics_)
    graphic->canvas_ = nullptr;
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == renderMode_) return;
  renderMode_ = mode;
  Touch();
  RefreshRootPlacement();
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera != nullptr ? Handle<Camera>(camera) : Handle<Camera>();
  Touch();
  RefreshRootPlacement();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance_ = distance;
  Touch();
  RefreshRootPlacement();
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
  if (overrideSorting == overrideSorting_) return;
  overrideSorting_ = overrideSorting;
  Touch();
}

// A nested canvas without an override reports the order of the canvas it sorts with. Under a root
// of order 5, a child set to 9 reports 5, and 9 once overrideSorting is on. The recursion ends
// because the sorting canvas is its own sorting canvas.
int Canvas::SortingOrder() const {
  const Canvas* sorting = SortingCanvas();
  return sorting == this || sorting == nullptr ? sortingOrder_ : sorting->SortingOrder();
}

void Canvas::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  Touch();
}

const std::string& Canvas::SortingLayerName() const {
  const Canvas* sorting = SortingCanvas();
  return sorting == this || sorting == nullptr ? sortingLayerName_ : sorting->SortingLayerName();
}

void Canvas::SetSortingLayerName(const std::string& name) {
  if (!SortingLayers::Exists(name)) {
    Log::Error("[UI] Canvas '{}': no sorting layer '{}'; it stays on '{}'", Name(), name, sortingLayerName_);
    return;
  }
  sortingLayerName_ = name;
  Touch();
}

int Canvas::SortingLayerValue() const {
  return SortingLayers::ValueOf(SortingLayerName());
}

// The search starts at the parent object, so canvases on the same object do not count, and the
// nearest usable one wins. The disabling_ test passes over a canvas that is in the middle of its
// OnDisable.
Canvas* Canvas::ParentCanvas() const {
  for (const SceneObject* object = GetSceneObject().Parent(); object != nullptr; object = object->Parent()) {
    for (Canvas* canvas : object->GetComponents<Canvas>()) {
      if (canvas->IsActiveAndEnabled() && !canvas->disabling_) return canvas;
    }
  }
  return nullptr;
}

bool Canvas::IsRootCanvas() const {
  return ParentCanvas() == nullptr;
}

Canvas* Canvas::RootCanvas() const {
  const Canvas* current = this;
  while (Canvas* parent = current->ParentCanvas())
    current = parent;
  return const_cast<Canvas*>(current);
}

Canvas* Canvas::SortingCanvas() const {
  const Canvas* current = this;
  while (!current->overrideSorting_) {
    Canvas* parent = current->ParentCanvas();
    if (parent == nullptr) break;
    current = parent;
  }
  return const_cast<Canvas*>(current);
}

long long Canvas::SortKey() const {
  return SortingLayers::SortKey(SortingLayerValue(), SortingOrder());
}

// A nested canvas's own scaleFactor_ has no effect while there is a canvas above it.
float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  return root == this ? scaleFactor_ : root->ScaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is caught too, since any comparison with NaN is false.
  if (!(factor > 0.0f) || !std::isfinite(factor)) {
    Log::Error("[UI] Canvas '{}': scale factor {} is not positive; 1 is used", Name(), factor);
    factor = 1.0f;
  }
  if (factor == scaleFactor_) return;
  scaleFactor_ = factor;
  Touch();
  RefreshRootPlacement();
}

// Null has two meanings: an overlay uses no camera, and a ScreenSpaceCamera canvas has none
// assigned. Only a world-space canvas falls back to the main camera.
Camera* Canvas::EventCamera() const {
  const Canvas* root = RootCanvas();
  if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  Camera* camera = root->worldCamera_.Get();
  if (camera != nullptr || root->renderMode_ == RenderMode::ScreenSpaceCamera) return camera;
  return Camera::Main();
}

Rect Canvas::PixelRect() const {
  const Camera* camera = RootCanvas()->renderMode_ == RenderMode::ScreenSpaceCamera ? EventCamera() : nullptr;
  if (camera == nullptr)
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  // The type needs its qualifier because the plain name means this method here.
  const Engine::PixelRect pixels = camera->PixelRectangle();
  return {pixels.x, pixels.y, pixels.width, pixels.height};
}

// Disabled, nested and world-space canvases keep the transform they have. For the others the size
// is in canvas units and the scale brings it back to pixels: 1920 x 1080 at scale 2 gives a size
// of 960 x 540, centred at (960, 540).
void Canvas::RefreshRootPlacement() {
  if (!IsActiveAndEnabled() || !IsRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
  RectTransform* rect = GetSceneObject().GetRectTransform();
  if (rect == nullptr) {
    Log::Error("[UI] Canvas '{}' is on an object without a RectTransform; it cannot be placed", Name());
    return;
  }
  const Rect pixels = PixelRect();
  // An active scaler overwrites the stored factor, and this must happen before the size is derived
  // from it. A factor that is not positive and finite leaves the previous one in force.
  if (const CanvasScaler* scaler = GetComponent<CanvasScaler>();
      scaler != nullptr && scaler->IsActiveAndEnabled()) {
    const float factor = scaler->ComputeScaleFactor(pixels.Size(), Screen::Dpi());
    if (factor > 0.0f && std::isfinite(factor)) scaleFactor_ = factor;
    referencePixelsPerUnit_ = scaler->ReferencePixelsPerUnit();
  }
  const float scale = scaleFactor_;
  const Vector2 size = pixels.Size() / scale;

  Vector3 position{pixels.Center(), 0.0f};
  Quaternion rotation = kQuaternionIdentity;
  Vector3 localScale{scale, scale, scale};
  // Without a camera, ScreenSpaceCamera keeps the overlay placement computed above.
  const Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
  if (camera != nullptr) {
    // Fill the camera's view at planeDistance: the canvas's height in world units is the view's.
    const float distance = Mathf::Clamp(planeDistance_, camera->nearClipPlane, camera->farClipPlane);
    // For a perspective camera with a 60 degree field of view at distance 100, the height is 2 *
    // 100 * tan(30°), about 115.5 world units.
    const float viewHeight = camera->orthographic
                                 ? 2.0f * camera->orthographicSize
                                 : 2.0f * distance * std::tan(Mathf::Deg2Rad(camera->fieldOfView) * 0.5f);
    const Transform& eye = camera->GetTransform();
    position = eye.Position() + eye.Forward() * distance;
    rotation = eye.Rotation();
    // With a canvas 540 units high, 115.5 / 540 makes one unit about 0.214 world units. The test
    // guards the division, as a height of zero pixels makes size.y zero.
    const float worldPerUnit = pixels.height > 0.0f ? viewHeight / size.y : 1.0f;
    localScale = Vector3(worldPerUnit);
  }

  // Each value is written only if it differs, so refreshing an unchanged canvas does not raise its
  // version.
  bool changed = false;
  if (rect->AnchorMin() != Vector2(0.0f) || rect->AnchorMax() != Vector2(0.0f)) {
    rect->SetAnchorMin(Vector2(0.0f));
    rect->SetAnchorMax(Vector2(0.0f));
    changed = true;
  }
  if (rect->Pivot() != Vector2(0.5f)) {
    rect->SetPivot(Vector2(0.5f));
    changed = true;
  }
  if (glm::any(glm::greaterThan(glm::abs(rect->SizeDelta() - size), Vector2(1e-4f)))) {
    rect->SetSizeDelta(size);
    changed = true;
  }
  if (!NearlyEqual(rect->LocalScale(), localScale)) {
    rect->SetLocalScale(localScale);
    changed = true;
  }
  // Position comes after anchors, pivot and size, so a shift caused by any of those is corrected
  // here.
  if (!NearlyEqual(rect->Position(), position)) {
    rect->SetPosition(position);
    changed = true;
  }
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between them, so turns below about 0.16 degrees are ignored.
  if (glm::abs(glm::dot(rect->Rotation(), rotation)) < 0.999999f) {
    rect->SetRotation(rotation);
    changed = true;
  }
  if (changed) Touch();
}

// Nested canvases without an override are left out, since they share the sort key of a canvas
// above. The stable sort keeps equal keys in the order of enabling.
std::vector<Canvas*> Canvas::AllSortingCanvases() {
  std::vector<Canvas*> sorting;
  for (Canvas* canvas : EnabledCanvases()) {
    if (canvas->overrideSorting_ || canvas->IsRootCanvas()) sorting.push_back(canvas);
  }
  std::stable_sort(sorting.begin(), sorting.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortKey() < b->SortKey(); });
  return sorting;
}

// This is the live list, not a copy: enabling or disabling a canvas while looping over it
// invalidates the iterators.
const std::vector<Canvas*>& Canvas::AllCanvases() {
  return EnabledCanvases();
}

void Canvas::ForceUpdateCanvases() {
  CanvasUpdateRegistry::Instance().PerformUpdate();
}

void Canvas::Awake() {
  if (GetSceneObject().GetRectTransform() == nullptr) {
    Log::Error("[UI] Canvas '{}' needs an object with a RectTransform", Name());
  }
}

// Active graphics below may so far belong to a canvas further up or to none, so they are attached
// anew once this one is in the list.
void Canvas::OnEnable() {
  EnabledCanvases().push_back(this);
  Touch();
  RefreshRootPlacement();
  ReattachGraphicsBelow();
  UiChanges::Bump();
}

void Canvas::OnDisable() {
  std::erase(EnabledCanvases(), this);
  disabling_ = true;
  // The graphics drawn by this canvas move to the next canvas up (or to none).
  const std::vector<Graphic*> registered = graphics_;
  // The loop runs over a copy because UnregisterGraphic removes entries from graphics_.
  for (Graphic* graphic : registered) {
    graphic->DetachFromCanvas();
    graphic->AttachToCanvas();
  }
  disabling_ = false;
  // Canvases below that were nested may have become roots.
  for (Canvas* canvas : EnabledCanvases())
    canvas->Touch();
  UiChanges::Bump();
}

// The move may turn a root into a nested canvas or the reverse; the refresh does nothing if it is
// now nested.
void Canvas::OnTransformParentChanged() {
  Touch();
  RefreshRootPlacement();
  UiChanges::Bump();
}

void Canvas::Touch() {
  ++version_;
  UiChanges::Bump();
}

// Registering twice keeps a single entry, but the version is raised each time.
void Canvas::RegisterGraphic(Graphic& graphic) {
  if (std::find(graphics_.begin(), graphics_.end(), &graphic) == graphics_.end())
    graphics_.push_back(&graphic);
  Touch();
}

void Canvas::UnregisterGraphic(Graphic& graphic) {
  std::erase(graphics_, &graphic);
  Touch();
}

void Canvas::ReattachGraphicsBelow() {
  for (Graphic* graphic : GetComponentsInChildren<Graphic>()) {
    if (graphic->IsActiveAndEnabled()) graphic->AttachToCanvas();
  }
}

}  // namespace Engine
