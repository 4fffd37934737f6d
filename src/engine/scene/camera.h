#pragma once
// Camera: a view into the 3D scene, placed by its object's transform (looking along the
// transform's forward, +Z, with its up as the screen's up).
//
// The settings are plain fields, read by the renderer every frame. Screen conversions use the
// engine's Screen size (engine/platform/platform_screen.h) and the normalized viewport rect; screen
// positions are pixels with the origin at the bottom-left corner.
//
// Matrices follow OpenGL's conventions so the renderer can use them as they are:
// ViewMatrix() maps world space into a right-handed eye space that looks down -Z (the scene's
// left-handed Z is flipped there), ProjectionMatrix() maps that into clip space with depth -1..1.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/platform/platform_screen.h"

namespace Engine {

// What a camera does to its viewport before it draws. There is no sky: Skybox clears to the
// background colour like SolidColor.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

inline constexpr int kLayerCount = 32;

class Camera : public Behaviour {
  ENGINE_COMPONENT(Camera)

 public:
  // What a template may set, under the field names below.
  static void Describe(ComponentDescriptor<Camera>& d) {
    d.Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags,
               {{"Skybox", CameraClearFlags::Skybox},
                {"SolidColor", CameraClearFlags::SolidColor},
                {"Depth", CameraClearFlags::Depth},
                {"Nothing", CameraClearFlags::Nothing}})
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("rect", &Camera::rect)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("layerCullSpherical", &Camera::layerCullSpherical);
  }

  Camera() = default;
  Camera(const Camera&) = default;
  ~Camera() override;

  // --- Projection ---
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees; perspective only
  float orthographicSize = 5.0f;  // half the view's height in world units; orthographic only
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  // --- Output ---
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
  // The part of the screen drawn on, normalized (0,0 bottom-left .. 1,1 top-right).
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  // Cameras draw in rising depth: a higher depth draws over a lower one.
  float depth = 0.0f;

  // --- Culling ---
  // Bit n set: objects on layer n are drawn.
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  // Per layer, the distance beyond which its objects are not drawn; 0 uses farClipPlane.
  std::array<float, kLayerCount> layerCullDistances{};
  // Whether layerCullDistances measure straight-line distance from the camera (true) or depth
  // along the view direction (false, the default).
  bool layerCullSpherical = false;

  // --- Queries ---
  // The first enabled camera tagged "MainCamera", else the first enabled camera; null when there
  // is none. Only cameras of the current runtime count, in the order they were enabled.
  static Camera* Main();
  // Every enabled camera of the current runtime, in rising depth (ties in enabling order).
  static std::vector<Camera*> AllCameras();

  // The viewport in screen pixels.
  PixelRect PixelRectangle() const;
  // Width over height of the viewport; 1 for an empty one.
  float Aspect() const;
  // How many viewport pixels one world unit spans, across the view, at `viewDepth` in front of the
  // camera (an orthographic camera ignores the depth); 0 at or behind a perspective eye.
  float PixelsPerUnit(float viewDepth) const;

  // True when the mask lets the layer through (a layer outside 0..31 never passes).
  bool SeesLayer(int layer) const;
  // The effective cull distance of a layer: its entry in layerCullDistances, or farClipPlane when
  // that is 0 or less (or the layer is outside 0..31).
  float CullDistance(int layer) const;
  // Whether an object on layer, centred at worldPoint, passes the mask and its layer's cull
  // distance (measured as layerCullSpherical says); radius widens the test for a bounding sphere.
  bool ShouldDraw(int layer, Vector3 worldPoint, float radius = 0.0f) const;

  // --- Matrices (OpenGL conventions, see the top of the file) ---
  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix(float aspect) const;
  // ProjectionMatrix(Aspect()) * ViewMatrix().
  Matrix4 ViewProjectionMatrix() const;

  // --- Conversions ---
  // A world point to screen pixels; z is its depth in front of the camera along the view
  // direction in world units (negative behind the camera).
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
  // The same in viewport coordinates (0..1 over the camera's rect).
  Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
  // A screen pixel (x, y) at depth z in front of the camera to a world point.
  Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
  // A viewport point (x, y in 0..1) at depth z in front of the camera to a world point.
  Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
  Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
  Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;
  // The ray from the near plane through a screen pixel (z is ignored): from the eye outwards for
  // a perspective camera, along the view direction for an orthographic one.
  Ray ScreenPointToRay(Vector3 screenPoint) const;
  Ray ViewportPointToRay(Vector3 viewportPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Engine
