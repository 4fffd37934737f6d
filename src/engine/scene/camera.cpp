/*
 * Keeps a process-wide list of enabled cameras and converts between world, viewport and screen
 * space. The life-cycle callbacks maintain the list, and the static queries filter it by the
 * current runtime. Screen conversions go through viewport coordinates, which rest on
 * PixelRectangle; nothing is cached, so results follow the present Screen size, fields and
 * transform. World to viewport uses the matrices, while the way back is computed directly from the
 * field of view or orthographic size, so a change to one direction must be matched in the other.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/log.h"
#include "engine/object/transform.h"
#include "engine/runtime.h"

namespace Engine {

namespace {

// Enabled cameras of every runtime, in enabling order. Cameras enter in OnEnable and leave in
// OnDisable, so a destroyed or deactivated camera is never found.
std::vector<Camera*>& EnabledCameras() {
  // Holds plain pointers and owns none of them, so a camera has to leave before its memory is
  // freed.
  static std::vector<Camera*> cameras;
  return cameras;
}

void Forget(Camera* camera) {
  auto& cameras = EnabledCameras();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

bool OnCurrentRuntime(const Camera& camera) {
  return &camera.GetSceneObject().GetRuntime() == Runtime::Current();
}

// The scene is left-handed; OpenGL's eye space is right-handed and looks down -Z.
const Matrix4 kFlipZ = glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f));

}  // namespace

// The last chance to drop the pointer; forgetting a camera that already left erases nothing.
Camera::~Camera() {
  Forget(this);
}

// Removing before adding keeps a camera in the list at most once. Enabling again puts it at the
// end, which can change the camera Main falls back to.
void Camera::OnEnable() {
  Forget(this);
  EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
  Forget(this);
}

void Camera::OnDestroy() {
  Forget(this);
}

Camera* Camera::Main() {
  Camera* firstEnabled = nullptr;
  for (Camera* camera : EnabledCameras()) {
    if (!OnCurrentRuntime(*camera)) continue;
    if (camera->GetSceneObject().CompareTag("MainCamera")) return camera;
    // Remembered rather than returned, because a tagged camera may still follow in the list.
    if (firstEnabled == nullptr) firstEnabled = camera;
  }
  return firstEnabled;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : EnabledCameras())
    if (OnCurrentRuntime(*camera)) cameras.push_back(camera);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

PixelRect Camera::PixelRectangle() const {
  // A viewport reaching outside the screen is cut to it, as the window system would.
  const float xMin = Mathf::Clamp01(rect.XMin());
  const float yMin = Mathf::Clamp01(rect.YMin());
  const float xMax = Mathf::Clamp01(rect.XMax());
  const float yMax = Mathf::Clamp01(rect.YMax());
  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  // On a screen 800 wide, edges at 0.5 and 1.5 are cut to 0.5 and 1, giving x 400 and width 400. A
  // rect wholly off screen has both edges cut to the same value and comes out empty.
  return {xMin * width, yMin * height, std::max(0.0f, xMax - xMin) * width,
          std::max(0.0f, yMax - yMin) * height};
}

float Camera::Aspect() const {
  const PixelRect pixels = PixelRectangle();
  if (pixels.width <= 0.0f || pixels.height <= 0.0f) return 1.0f;
  return pixels.width / pixels.height;
}

float Camera::PixelsPerUnit(float viewDepth) const {
  const float halfHeight = PixelRectangle().height * 0.5f;
  // With a viewport 600 pixels high, size 5 gives 300 / 5 = 60 pixels per unit. A 60 degree
  // perspective view at depth 10 gives 300 / 5.77, about 52.
  if (orthographic) return orthographicSize > 0.0f ? halfHeight / orthographicSize : 0.0f;
  if (!(viewDepth > 0.0f)) return 0.0f;
  const float halfView = viewDepth * std::tan(glm::radians(fieldOfView) * 0.5f);
  return halfView > 0.0f ? halfHeight / halfView : 0.0f;
}

bool Camera::SeesLayer(int layer) const {
  // The range check must come before the shift below, since shifting a 32-bit value by 32 or more
  // is undefined.
  if (layer < 0 || layer >= kLayerCount) return false;
  return (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

float Camera::CullDistance(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return farClipPlane;
  const float distance = layerCullDistances[static_cast<std::size_t>(layer)];
  return distance > 0.0f ? distance : farClipPlane;
}

bool Camera::ShouldDraw(int layer, Vector3 worldPoint, float radius) const {
  if (!SeesLayer(layer)) return false;
  const Transform& transform = GetTransform();
  const Vector3 offset = worldPoint - transform.Position();
  const float distance = layerCullSpherical ? glm::length(offset) : glm::dot(offset, transform.Forward());
  // A sphere is kept while its nearest part is within range: distance 21 with radius 1.5 gives
  // 19.5, which passes a limit of 20. This is no frustum test: measured by view depth, points
  // behind the camera are negative and pass.
  return distance - radius <= CullDistance(layer);
}

Matrix4 Camera::ViewMatrix() const {
  const Transform& transform = GetTransform();
  // The inverse of the camera's rotation and position; its scale does not change what it sees.
  const Matrix4 inverseRotation = glm::mat4_cast(glm::conjugate(transform.Rotation()));
  // Applied right to left: move the eye to the origin, undo its rotation, then flip Z. The
  // conjugate equals the inverse only for a unit quaternion.
  return kFlipZ * inverseRotation * glm::translate(Matrix4(1.0f), -transform.Position());
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
  // The negated comparison also catches NaN, which a plain aspect <= 0 would let through.
  if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
  float nearPlane = nearClipPlane;
  float farPlane = farClipPlane;
  if (!(farPlane > nearPlane)) {
    Log::Warning("[Camera] far clip plane {} is not beyond the near plane {} on '{}'", farPlane, nearPlane,
                 Name());
    // Only the local copy changes, so the warning repeats on each call until the fields are
    // corrected. Equal planes would divide by zero in the projection.
    farPlane = nearPlane + 1.0f;
  }
  if (orthographic) {
    const float halfHeight = orthographicSize;
    const float halfWidth = halfHeight * aspect;
    return glm::orthoRH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
  }
  if (!(nearPlane > 0.0f)) nearPlane = 0.01f;  // a perspective near plane of 0 loses all depth
  // Keeps the tangent of the half angle finite and above zero; it would be 0 at 0 degrees and
  // unbounded at 180.
  const float fov = Mathf::Clamp(fieldOfView, 0.01f, 179.0f);
  return glm::perspectiveRH_NO(Mathf::Deg2Rad(fov), aspect, nearPlane, farPlane);
}

Matrix4 Camera::ViewProjectionMatrix() const {
  return ProjectionMatrix(Aspect()) * ViewMatrix();
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
  const Vector4 eye = ViewMatrix() * Vector4(worldPoint, 1.0f);
  const Vector4 clip = ProjectionMatrix(Aspect()) * eye;
  float w = clip.w;
  // A point in the camera's plane has no projection; keep the sign and a tiny size instead of a
  // division by zero.
  if (std::abs(w) < 1e-7f) w = w < 0.0f ? -1e-7f : 1e-7f;
  // Eye space looks down -Z, so the sign is turned to make points in front positive.
  const float depthAlongView = -eye.z;
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, depthAlongView};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
  return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
  const Vector2 ndc{viewportPoint.x * 2.0f - 1.0f, viewportPoint.y * 2.0f - 1.0f};
  const float depthAlongView = viewportPoint.z;
  float halfHeight = orthographicSize;
  // The visible half height grows with depth in perspective and stays fixed in orthographic. This
  // is the inverse of the projection's scaling.
  if (!orthographic) halfHeight = std::tan(Mathf::Deg2Rad(fieldOfView) * 0.5f) * depthAlongView;
  // Uses the scene's left-handed axes with +Z forward, so no flip is needed here. The transform's
  // scale is left out, as in ViewMatrix.
  const Vector3 local{ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, depthAlongView};
  const Transform& transform = GetTransform();
  return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPoint) const {
  const PixelRect pixels = PixelRectangle();
  // An empty viewport divides by 1, which keeps the result finite.
  const float width = pixels.width > 0.0f ? pixels.width : 1.0f;
  const float height = pixels.height > 0.0f ? pixels.height : 1.0f;
  return {(screenPoint.x - pixels.x) / width, (screenPoint.y - pixels.y) / height, screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewportPoint) const {
  const PixelRect pixels = PixelRectangle();
  return {pixels.x + viewportPoint.x * pixels.width, pixels.y + viewportPoint.y * pixels.height,
          viewportPoint.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
  const Transform& transform = GetTransform();
  const Vector3 origin = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
  // Orthographic rays are parallel: the viewport point moves the origin, not the direction.
  if (orthographic) return {origin, transform.Forward()};
  Vector3 direction = Normalized(origin - transform.Position());
  // A near plane of 0 puts every origin on the eye; the direction then comes from a point further
  // along the view.
  if (direction == kVector3Zero)
    direction =
        Normalized(ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, 1.0f}) - transform.Position());
  return {origin, direction};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
  return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

}  // namespace Engine
