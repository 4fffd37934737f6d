#pragma once
// Graphic: the base of everything a canvas draws (images, raw images, texts). A graphic lives on
// an object with a RectTransform below a Canvas; it builds a mesh in its rect's local space and
// the canvas batches draw it in hierarchy order (later siblings on top).
//
// Rebuilds are lazy: a change marks the graphic dirty (SetVerticesDirty, SetMaterialDirty,
// SetLayoutDirty) and queues it with the CanvasUpdateRegistry; the mesh is built once, in the
// frame's canvas update (or when the batches are built, whichever comes first):
//   OnPopulateMesh(builder), then ModifyMesh(builder) of every enabled IMeshModifier component on
//   the object, in component order; then the mesh is kept until the next change.
//
// Colour drawn = vertex colour (from color) * RendererColor() * the alpha of enclosing canvas
// groups * material tint * texture.

#include <memory>

#include "engine/math/math.h"
#include "engine/mesh/texture_2d.h"
#include "engine/object/component_registry.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/ui_material.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/vertex_helper.h"

namespace Engine {

class Camera;
class Canvas;

class Graphic : public Behaviour {
  ENGINE_COMPONENT(Graphic)

 public:
  // Fields a template may set: "color", "raycastTarget", "maskable".
  static void Describe(ComponentDescriptor<Graphic>& d);

  ~Graphic() override;

  // --- Appearance ---
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  // A tint kept apart from color for transitions (button colour tints, fades), so they never
  // overwrite the colour a designer set. Changes it without rebuilding the mesh.
  Color RendererColor() const { return rendererColor_; }
  void SetRendererColor(Color color);
  // The material assigned (null: the default UI material).
  const std::shared_ptr<UiMaterial>& GetMaterial() const;
  void SetMaterial(std::shared_ptr<UiMaterial> material);
  // The material after the IMaterialModifier components on the object (masks' stencil state).
  std::shared_ptr<UiMaterial> MaterialForRendering() const;
  // The texture drawn: the material's, else what the graphic itself shows; null draws white.
  virtual Texture2D* MainTexture() const;

  // --- Masking ---
  // Whether enclosing masks clip this graphic (true by default).
  bool Maskable() const { return maskable_; }
  void SetMaskable(bool maskable);

  // --- Hit testing ---
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // The per-graphic hit filter, asked after the point is known to lie inside the rect: false
  // when an ICanvasRaycastFilter on the object or an ancestor (up to the nearest canvas that
  // overrides sorting) refuses the point. Shaped graphics override it and call the base.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // --- Placement ---
  // The nearest enabled Canvas on this object or above; null outside any canvas.
  Canvas* GetCanvas() const;
  RectTransform& GetRectTransform() const;
  // The rect snapped to whole pixels in pixel-perfect canvases; the plain rect otherwise.
  Rect GetPixelAdjustedRect() const;
  // Sizes the rect to the graphic's natural size (an image's sprite); nothing for plain graphics.
  virtual void SetNativeSize() {}

  // --- Rebuilds ---
  void SetAllDirty();
  void SetVerticesDirty();
  void SetMaterialDirty();
  // Tells the layout system the graphic's preferred size may have changed.
  void SetLayoutDirty();
  bool IsVerticesDirty() const { return verticesDirty_; }
  bool IsMaterialDirty() const { return materialDirty_; }
  // Builds the mesh now when it is dirty (see the top of this file).
  void Rebuild();
  // The mesh as last built, in the rect's local space.
  const UiMesh& Mesh() const { return mesh_; }
  // Grows with every change of what this graphic draws (mesh, material, renderer colour); the
  // batches rebuild only the graphics whose number moved.
  std::uint64_t DrawVersion() const { return drawVersion_; }

 protected:
  Graphic() = default;
  Graphic(const Graphic& other);

  // Fills the builder with this graphic's geometry. The base draws one quad over the pixel
  // adjusted rect in color.
  virtual void OnPopulateMesh(VertexHelper& vertices);
  // What MainTexture returns when the material has none (an image's sprite texture).
  virtual Texture2D* OwnTexture() const { return nullptr; }
  // Called when a rebuild of the layout is asked for (the widgets' layout system listens).
  virtual void OnLayoutDirty() {}

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;
  void OnRectTransformDimensionsChange() override;

  // The colour as a vertex colour.
  Color32 VertexColor() const { return Color32::FromColor(color_); }

 private:
  friend class Canvas;
  void AttachToCanvas();
  void DetachFromCanvas();
  void BumpDrawVersion();

  Color color_ = Color::white;
  Color rendererColor_ = Color::white;
  std::shared_ptr<UiMaterial> material_;
  bool raycastTarget_ = true;
  bool maskable_ = true;

  bool verticesDirty_ = true;
  bool materialDirty_ = true;
  UiMesh mesh_;
  // Unique across all graphics (not just growing per graphic), so a cache keyed by a graphic's
  // address can never mistake a new graphic at a reused address for the old one.
  std::uint64_t drawVersion_ = NextDrawVersion();
  static std::uint64_t NextDrawVersion();
  Canvas* canvas_ = nullptr;  // the canvas this graphic is registered with, while enabled
};

}  // namespace Engine
