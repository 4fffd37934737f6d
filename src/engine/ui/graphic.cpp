/*
 * Keeps a UI element's colour, material and mesh up to date and registered with the canvas that
 * draws it. Changes mark vertices or material dirty and queue the graphic in CanvasUpdateRegistry
 * while it is active; Rebuild later clears the marks, refills the mesh and issues a new draw
 * version. Masks and material modifiers are not stored but applied whenever MaterialForRendering
 * is called. canvas_ is set only while the graphic is registered with that canvas, and the enable,
 * disable, reparent and destroy hooks keep the two in step.
 */
#include "engine/ui/graphic.h"

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mask_utilities.h"
#include "engine/ui/material_modifier.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_changes.h"

namespace Engine {

void Graphic::Describe(ComponentDescriptor<Graphic>& d) {
  d.Property("color", &Graphic::SetColor)
      .Property("raycastTarget", &Graphic::SetRaycastTarget)
      .Property("maskable", &Graphic::SetMaskable);
}

// Copies the settings only. The canvas link, mesh and dirty marks are not taken over, so the copy
// is registered nowhere until its own OnEnable.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      color_(other.color_),
      rendererColor_(other.rendererColor_),
      material_(other.material_),
      raycastTarget_(other.raycastTarget_),
      maskable_(other.maskable_) {}

Graphic::~Graphic() {
  // A graphic destroyed without OnDisable (its Awake never ran) may still sit in a queue.
  CanvasUpdateRegistry::Instance().UnregisterGraphicRebuild(*this);
  DetachFromCanvas();
}

void Graphic::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
}

// Unlike color_, this colour is not part of the mesh, so a new draw version is enough and no
// vertices are rebuilt.
void Graphic::SetRendererColor(Color color) {
  if (color == rendererColor_) return;
  rendererColor_ = color;
  BumpDrawVersion();
}

const std::shared_ptr<UiMaterial>& Graphic::GetMaterial() const {
  return material_ != nullptr ? material_ : DefaultUiMaterial();
}

void Graphic::SetMaterial(std::shared_ptr<UiMaterial> material) {
  if (material == material_) return;
  material_ = std::move(material);
  SetMaterialDirty();
}

// The mask's stencil goes on first, then each modifier receives the result of the one before it.
// Disabled modifiers are skipped, while one that is not a Behaviour has no enabled state and
// always applies. A null from a modifier is replaced at once, so the next one starts from the
// default material.
std::shared_ptr<UiMaterial> Graphic::MaterialForRendering() const {
  std::shared_ptr<UiMaterial> result = GetMaterial();
  if (maskable_) {
    const int depth = MaskUtilities::GetStencilDepth(GetTransform());
    if (depth >= MaskUtilities::kMaxStencilDepth) {
      Log::Warning("[UI] Graphic '{}': inside {} masks, more than the stencil holds; drawn unmasked", Name(),
                   depth);
    } else if (depth > 0) {
      result = MaskUtilities::WithStencil(result, MaskUtilities::MaskedStencil(depth));
    }
  }
  for (IMaterialModifier* modifier : GetComponents<IMaterialModifier>()) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(modifier);
    if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) continue;
    result = modifier->GetModifiedMaterial(result);
    if (result == nullptr) result = DefaultUiMaterial();
  }
  return result;
}

Texture2D* Graphic::MainTexture() const {
  const auto& material = GetMaterial();
  // A texture set on the material wins over the graphic's own.
  if (material->mainTexture != nullptr) return material->mainTexture.get();
  return OwnTexture();
}

void Graphic::SetMaskable(bool maskable) {
  if (maskable == maskable_) return;
  maskable_ = maskable;
  SetMaterialDirty();
}

// Walks from this object up through its parents, and the first filter that refuses the point ends
// the search. Neither the graphic's own rectangle nor raycastTarget_ is tested here, so callers
// have to check those themselves.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!IsActiveAndEnabled()) return false;
  // Groups above a group that ignores its parents no longer count; masks and other filters do
  // until the canvas that draws this graphic on its own.
  bool groupsCount = true;
  for (const SceneObject* object = &GetSceneObject(); object != nullptr; object = object->Parent()) {
    // Applied only after all filters on this object have run, so the group that ignores its
    // parents still counts itself, whatever the component order.
    bool stopGroupsAfterThis = false;
    for (ICanvasRaycastFilter* filter : object->GetComponents<ICanvasRaycastFilter>()) {
      const auto* behaviour = dynamic_cast<const Behaviour*>(filter);
      if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) continue;
      if (const auto* group = dynamic_cast<const CanvasGroup*>(filter)) {
        if (!groupsCount) continue;
        if (group->IgnoreParentGroups()) stopGroupsAfterThis = true;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    if (stopGroupsAfterThis) groupsCount = false;
    const Canvas* canvas = object->GetComponent<Canvas>();
    // Tested after the object's filters, so those on the overriding canvas itself still have their
    // say.
    if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->OverrideSorting()) break;
  }
  return true;
}

Canvas* Graphic::GetCanvas() const {
  // The fallback lookup does not check whether the canvas is enabled, so for an unregistered
  // graphic it can name a canvas that AttachToCanvas would pass over.
  if (canvas_ != nullptr) return canvas_;
  return GetComponentInParent<Canvas>();
}

RectTransform& Graphic::GetRectTransform() const {
  RectTransform* rect = GetSceneObject().GetRectTransform();
  if (rect == nullptr) {
    // Graphics are only made on rect objects (AddComponent of UI on a plain object is a setup
    // fault the template reader reports); the cast below would otherwise be undefined.
    Log::Error("[UI] Graphic '{}' is on an object without a RectTransform", Name());
    static RectTransform fallback(nullptr);
    return fallback;
  }
  return *rect;
}

Rect Graphic::GetPixelAdjustedRect() const {
  const Canvas* canvas = GetCanvas();
  const RectTransform& rect = GetRectTransform();
  if (canvas == nullptr || !canvas->PixelPerfect() || canvas->GetRenderMode() == RenderMode::WorldSpace) {
    return rect.GetRect();
  }
  return RectTransformUtility::PixelAdjustRect(rect, *canvas);
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

// The mark is set even while inactive, but only an active graphic is queued. OnEnable marks
// everything again, so nothing is lost in between.
void Graphic::SetVerticesDirty() {
  verticesDirty_ = true;
  if (IsActiveAndEnabled()) CanvasUpdateRegistry::Instance().RegisterGraphicRebuild(*this);
  UiChanges::Bump();
}

void Graphic::SetMaterialDirty() {
  materialDirty_ = true;
  if (IsActiveAndEnabled()) CanvasUpdateRegistry::Instance().RegisterGraphicRebuild(*this);
  UiChanges::Bump();
}

// Layout has no dirty mark of its own: the request goes straight to LayoutRebuilder. OnLayoutDirty
// runs even when the graphic is inactive.
void Graphic::SetLayoutDirty() {
  // The layout system sizes texts and images by their content: a new string must re-fit them.
  RectTransform* rect = GetSceneObject().GetRectTransform();
  if (rect != nullptr && IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
  OnLayoutDirty();
}

// Each mark is cleared before its work starts, so a change made while the mesh is being built
// marks the graphic again instead of being wiped. A dirty material needs only a new draw version,
// because the material itself is worked out in MaterialForRendering.
void Graphic::Rebuild() {
  if (materialDirty_) {
    materialDirty_ = false;
    BumpDrawVersion();
  }
  if (!verticesDirty_) return;
  verticesDirty_ = false;
  // One builder reused for every graphic: rebuilds run on the main thread one at a time, and
  // keeping its storage spares an allocation per rebuild.
  static VertexHelper builder;
  // The builder still holds the previous graphic's vertices.
  builder.Clear();
  OnPopulateMesh(builder);
  // Modifiers run in component order, each on the mesh the last one left, so their order can
  // change the result.
  for (IMeshModifier* modifier : GetComponents<IMeshModifier>()) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(modifier);
    if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) continue;
    modifier->ModifyMesh(builder);
  }
  builder.FillMesh(mesh_);
  BumpDrawVersion();
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) {
  const Rect rect = GetPixelAdjustedRect();
  const Color32 color = VertexColor();
  vertices.Clear();
  // Corners run bottom left, top left, top right, bottom right, and the texture coordinates follow
  // the same order.
  vertices.AddUIVertexQuad(
      {UIVertex{{rect.XMin(), rect.YMin(), 0.0f}, {0, 0, -1}, {1, 0, 0, -1}, color, {0, 0}, {0, 0}},
       UIVertex{{rect.XMin(), rect.YMax(), 0.0f}, {0, 0, -1}, {1, 0, 0, -1}, color, {0, 1}, {0, 0}},
       UIVertex{{rect.XMax(), rect.YMax(), 0.0f}, {0, 0, -1}, {1, 0, 0, -1}, color, {1, 1}, {0, 0}},
       UIVertex{{rect.XMax(), rect.YMin(), 0.0f}, {0, 0, -1}, {1, 0, 0, -1}, color, {1, 0}, {0, 0}}});
}

void Graphic::OnEnable() {
  AttachToCanvas();
  SetAllDirty();
}

void Graphic::OnDisable() {
  // A graphic gone no longer asks for its size; the layout around it closes the gap.
  if (RectTransform* rect = GetSceneObject().GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
  CanvasUpdateRegistry::Instance().UnregisterGraphicRebuild(*this);
  DetachFromCanvas();
  UiChanges::Bump();
}

// After OnDisable this finds canvas_ already null, and DetachFromCanvas returns at once.
void Graphic::OnDestroy() {
  CanvasUpdateRegistry::Instance().UnregisterGraphicRebuild(*this);
  DetachFromCanvas();
}

void Graphic::OnTransformParentChanged() {
  if (!IsActiveAndEnabled()) return;
  // Detaching first matters even under the same canvas: AttachToCanvas returns early when the
  // canvas is unchanged, so this forces a fresh registration.
  DetachFromCanvas();
  AttachToCanvas();
  SetAllDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
  if (IsActiveAndEnabled()) SetVerticesDirty();
}

void Graphic::AttachToCanvas() {
  Canvas* canvas = GetComponentInParent<Canvas>();
  // Climbs to the nearest canvas that can draw. disabling_ rules out one that is being switched
  // off but still reads as enabled. If none is left, canvas_ becomes null and the graphic is
  // registered nowhere.
  while (canvas != nullptr && (!canvas->IsActiveAndEnabled() || canvas->disabling_))
    canvas = canvas->ParentCanvas();
  if (canvas == canvas_) return;
  DetachFromCanvas();
  canvas_ = canvas;
  if (canvas_ != nullptr) canvas_->RegisterGraphic(*this);
}

void Graphic::DetachFromCanvas() {
  if (canvas_ == nullptr) return;
  canvas_->UnregisterGraphic(*this);
  canvas_ = nullptr;
}

// One counter serves all graphics, so two of them never share a version and a replaced graphic
// cannot be mistaken for the old one. The first value is 1. The counter has no locking and relies
// on use from one thread.
std::uint64_t Graphic::NextDrawVersion() {
  static std::uint64_t counter = 0;
  return ++counter;
}

void Graphic::BumpDrawVersion() {
  drawVersion_ = NextDrawVersion();
  UiChanges::Bump();
}

}  // namespace Engine
