/*
 * Reads a transform's current state, changes part of it and writes it back, and searches, creates
 * or destroys objects below it. The axis setters share one helper that replaces a single
 * component. The two name searches share one depth-first walk and differ only in the match they
 * pass in. The two scale functions share one pass over the ancestors, which tracks zero scales
 * apart so that nothing is divided by them. Nothing is cached between calls.
 */
#include "foundation/util/transform_extension_methods.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform_screen.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"

namespace {

using Engine::Transform;
using Engine::Vector3;

// Takes the vector by value, so the caller's copy is not changed. Axis must be 0, 1 or 2 for x, y
// or z.
template <int Axis>
Vector3 WithAxis(Vector3 value, float component) {
  value[Axis] = component;
  return value;
}

// Null when the transform has no owner or its owner is not a scene object; callers must check.
Engine::SceneObject* ObjectOf(const Transform& transform) {
  return dynamic_cast<Engine::SceneObject*>(transform.Owner());
}

// A transform without a scene object has no activity of its own and counts as active.
bool IsActive(const Transform& transform) {
  const Engine::SceneObject* object = ObjectOf(transform);
  return object == nullptr || object->ActiveInHierarchy();
}

// Tests the transform itself before its children, so a search may return its own starting point.
// An inactive start ends the search at once with null. The first match stops the walk, so with
// duplicate names a deep match under the first child wins over the second child itself.
Transform* FindDepthFirst(Transform& transform, const std::function<bool(const std::string&)>& matches) {
  if (!IsActive(transform)) return nullptr;
  if (matches(transform.Name())) return &transform;
  for (int i = 0; i < transform.ChildCount(); ++i) {
    if (Transform* found = FindDepthFirst(*transform.GetChild(i), matches)) return found;
  }
  return nullptr;
}

// Per axis: whether some ancestor's scale is 0 there, and the product of the ancestors' scales.
struct AncestorScale {
  // Zero scales are left out of the product, so it can be used as a divisor. On an axis marked
  // zero it covers only the other ancestors and must not be used.
  Vector3 product{1.0f};
  bool zero[3] = {false, false, false};
};

AncestorScale AncestorScaleOf(const Transform& transform) {
  AncestorScale result;
  // Starts at the parent: the transform's own scale is not part of the result. A root has no
  // ancestors and gets product 1 on each axis.
  for (const Transform* parent = transform.Parent(); parent != nullptr; parent = parent->Parent()) {
    const Vector3 scale = parent->LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
      if (scale[axis] == 0.0f) {
        result.zero[axis] = true;
      } else {
        result.product[axis] *= scale[axis];
      }
    }
  }
  return result;
}

}  // namespace

// All three components are written back, the other two as read just now, so successive calls for
// different axes add up.
void TransformExtensionMethods::SetPositionX(Transform& transform, float x) {
  transform.SetPosition(WithAxis<0>(transform.Position(), x));
}
void TransformExtensionMethods::SetPositionY(Transform& transform, float y) {
  transform.SetPosition(WithAxis<1>(transform.Position(), y));
}
void TransformExtensionMethods::SetPositionZ(Transform& transform, float z) {
  transform.SetPosition(WithAxis<2>(transform.Position(), z));
}
void TransformExtensionMethods::SetLocalPositionX(Transform& transform, float x) {
  transform.SetLocalPosition(WithAxis<0>(transform.LocalPosition(), x));
}
void TransformExtensionMethods::SetLocalPositionY(Transform& transform, float y) {
  transform.SetLocalPosition(WithAxis<1>(transform.LocalPosition(), y));
}
void TransformExtensionMethods::SetLocalPositionZ(Transform& transform, float z) {
  transform.SetLocalPosition(WithAxis<2>(transform.LocalPosition(), z));
}

// The other two angles are whatever EulerAngles returns at this moment.
void TransformExtensionMethods::SetEulerAngleX(Transform& transform, float x) {
  transform.SetEulerAngles(WithAxis<0>(transform.EulerAngles(), x));
}
void TransformExtensionMethods::SetEulerAngleY(Transform& transform, float y) {
  transform.SetEulerAngles(WithAxis<1>(transform.EulerAngles(), y));
}
void TransformExtensionMethods::SetEulerAngleZ(Transform& transform, float z) {
  transform.SetEulerAngles(WithAxis<2>(transform.EulerAngles(), z));
}
void TransformExtensionMethods::SetLocalEulerAngleX(Transform& transform, float x) {
  transform.SetLocalEulerAngles(WithAxis<0>(transform.LocalEulerAngles(), x));
}
void TransformExtensionMethods::SetLocalEulerAngleY(Transform& transform, float y) {
  transform.SetLocalEulerAngles(WithAxis<1>(transform.LocalEulerAngles(), y));
}
void TransformExtensionMethods::SetLocalEulerAngleZ(Transform& transform, float z) {
  transform.SetLocalEulerAngles(WithAxis<2>(transform.LocalEulerAngles(), z));
}

void TransformExtensionMethods::SetLocalScaleX(Transform& transform, float x) {
  transform.SetLocalScale(WithAxis<0>(transform.LocalScale(), x));
}
void TransformExtensionMethods::SetLocalScaleY(Transform& transform, float y) {
  transform.SetLocalScale(WithAxis<1>(transform.LocalScale(), y));
}
void TransformExtensionMethods::SetLocalScaleZ(Transform& transform, float z) {
  transform.SetLocalScale(WithAxis<2>(transform.LocalScale(), z));
}
void TransformExtensionMethods::SetUniformLocalScale(Transform& transform, float scale) {
  transform.SetLocalScale(Vector3(scale));
}

void TransformExtensionMethods::ResetLocal(Transform& transform) {
  transform.SetLocalPositionAndRotation(Engine::kVector3Zero, Engine::kQuaternionIdentity);
  transform.SetLocalScale(Engine::kVector3One);
}

Transform* TransformExtensionMethods::FindOrCreate(Transform& transform, std::string_view name) {
  // The lookup comes before the owner check, so an existing child is returned even for a transform
  // without a scene object; only creating one needs it.
  if (Transform* found = transform.Find(name)) return found;
  Engine::SceneObject* parent = ObjectOf(transform);
  if (parent == nullptr) {
    Engine::Log::Error("[TransformExtensionMethods] FindOrCreate('{}') needs a transform of a scene object",
                       name);
    return nullptr;
  }
  Engine::SceneObject* child = Engine::SceneObject::Create(std::string(name));
  if (child == nullptr) return nullptr;
  child->SetParent(parent, false);
  // Reset after parenting, so the new child ends with neutral local values relative to its parent
  // whatever SetParent left there.
  ResetLocal(child->GetTransform());
  return &child->GetTransform();
}

Transform* TransformExtensionMethods::FindInAllChild(Transform& transform, std::string_view name) {
  // The lambda holds a view of name, which is enough because the search finishes before this call
  // returns.
  return FindDepthFirst(transform, [name](const std::string& objectName) { return objectName == name; });
}

Transform* TransformExtensionMethods::FindInAllChildFuzzy(Transform& transform, std::string_view name) {
  return FindDepthFirst(transform, [name](const std::string& objectName) {
    // Case-sensitive, and a match at any position counts: "Item" finds "Item_2" and "BigItem".
    return objectName.find(name) != std::string::npos;
  });
}

void TransformExtensionMethods::DestroyAllChildren(Transform& transform) {
  // The children are collected first, so destroying them cannot shift the indices of the loop that
  // reads them. Children without a scene object are passed over.
  std::vector<Engine::SceneObject*> children;
  for (int i = 0; i < transform.ChildCount(); ++i) {
    if (Engine::SceneObject* child = ObjectOf(*transform.GetChild(i))) children.push_back(child);
  }
  for (Engine::SceneObject* child : children)
    Engine::Destroy(child);
}

Vector3 TransformExtensionMethods::CounteractLocalScale(Transform& transform) {
  const AncestorScale ancestors = AncestorScaleOf(transform);
  Vector3 scale = transform.LocalScale();
  for (int axis = 0; axis < 3; ++axis) {
    // With ancestors scaled 2 and 4 on an axis the product is 8, so the local scale becomes 0.125
    // and 8 * 0.125 = 1. The previous local scale on that axis is discarded, not multiplied.
    if (!ancestors.zero[axis]) scale[axis] = 1.0f / ancestors.product[axis];
  }
  transform.SetLocalScale(scale);
  return scale;
}

// Changes only the copy it returns, not the transform. A scale of 6 under ancestors of 2 and 3
// gives 6 / 6 = 1. Unlike CounteractLocalScale, it starts from the scale passed in, and the
// transform's own local scale plays no part.
Vector3 TransformExtensionMethods::CounteractLocalScaleRecursion(const Transform& transform, Vector3 scale) {
  const AncestorScale ancestors = AncestorScaleOf(transform);
  for (int axis = 0; axis < 3; ++axis) {
    if (!ancestors.zero[axis]) scale[axis] /= ancestors.product[axis];
  }
  return scale;
}

Engine::Vector2 TransformExtensionMethods::ScreenPos(const Transform& transform) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (camera == nullptr) {
    Engine::Log::Error("[Transform] No main camera to place '{}' on the screen; (0, 0) is used",
                       ObjectOf(transform) != nullptr ? ObjectOf(transform)->Name() : std::string());
    return Engine::Vector2(0.0f);
  }
  const Vector3 point = camera->WorldToScreenPoint(transform.Position());
  // Only x and y are kept.
  return Engine::Vector2(point.x, point.y);
}

// On a 1920 x 1080 screen, (960, 270) gives (0.5, 0.25). Nothing is clamped, so a point off the
// screen falls outside 0..1. Without a main camera the result is (0, 0), the same as for a point
// at the bottom-left corner.
Engine::Vector2 TransformExtensionMethods::ScreenPosRate(const Transform& transform) {
  // The screen's size is never zero (Screen refuses one).
  return ScreenPos(transform) / Engine::Vector2(static_cast<float>(Engine::Screen::Width()),
                                                static_cast<float>(Engine::Screen::Height()));
}
