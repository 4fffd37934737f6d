#pragma once
// TransformExtensionMethods: per-axis setters, resets and child searches on scene transforms.
//
//   TransformExtensionMethods::SetLocalPositionX(item.GetTransform(), 120.0f);
//
// Each axis setter replaces one component and keeps the other two. Searches that create or
// destroy objects need a transform that belongs to a scene object (null and an error line
// otherwise).

#include <string_view>

#include "engine/math/math.h"
#include "engine/object/transform.h"

class TransformExtensionMethods {
 public:
  TransformExtensionMethods() = delete;

  // --- World and local position ---
  static void SetPositionX(Engine::Transform& transform, float x);
  static void SetPositionY(Engine::Transform& transform, float y);
  static void SetPositionZ(Engine::Transform& transform, float z);
  static void SetLocalPositionX(Engine::Transform& transform, float x);
  static void SetLocalPositionY(Engine::Transform& transform, float y);
  static void SetLocalPositionZ(Engine::Transform& transform, float z);

  // --- World and local Euler angles (degrees) ---
  static void SetEulerAngleX(Engine::Transform& transform, float x);
  static void SetEulerAngleY(Engine::Transform& transform, float y);
  static void SetEulerAngleZ(Engine::Transform& transform, float z);
  static void SetLocalEulerAngleX(Engine::Transform& transform, float x);
  static void SetLocalEulerAngleY(Engine::Transform& transform, float y);
  static void SetLocalEulerAngleZ(Engine::Transform& transform, float z);

  // --- Local scale ---
  static void SetLocalScaleX(Engine::Transform& transform, float x);
  static void SetLocalScaleY(Engine::Transform& transform, float y);
  static void SetLocalScaleZ(Engine::Transform& transform, float z);
  static void SetUniformLocalScale(Engine::Transform& transform, float scale);
  // Local position zero, rotation identity, scale one.
  static void ResetLocal(Engine::Transform& transform);

  // --- Children ---
  // The direct child of that name (or the descendant of that path, as Transform::Find), else a
  // new empty object of that name made its child and reset with ResetLocal.
  static Engine::Transform* FindOrCreate(Engine::Transform& transform, std::string_view name);
  // The first of the transform and its descendants, depth first in child order, whose object's
  // name equals name; inactive objects and everything below them are skipped, as in the
  // engine's in-children queries. Null when none.
  static Engine::Transform* FindInAllChild(Engine::Transform& transform, std::string_view name);
  // The same with "the name contains name" (ordinal) in place of equality.
  static Engine::Transform* FindInAllChildFuzzy(Engine::Transform& transform, std::string_view name);
  // Destroys (at the end of the frame) the object of every direct child.
  static void DestroyAllChildren(Engine::Transform& transform);

  // --- Scale ---
  // Sets the local scale so that the world scale is one, and returns it. Where an ancestor's scale
  // is 0 on an axis no local scale can make up for it: that axis is left as it is.
  static Engine::Vector3 CounteractLocalScale(Engine::Transform& transform);
  // scale divided, axis by axis, by the local scale of every ancestor of transform; an axis on
  // which an ancestor's scale is 0 keeps its value from scale.
  static Engine::Vector3 CounteractLocalScaleRecursion(const Engine::Transform& transform,
                                                       Engine::Vector3 scale);

  // --- Screen ---
  // The world position in screen pixels (origin bottom-left) as the main camera sees it; zero,
  // with an error line, when there is no main camera.
  static Engine::Vector2 ScreenPos(const Engine::Transform& transform);
  // ScreenPos divided by the screen's width and height: 0 to 1 across the screen.
  static Engine::Vector2 ScreenPosRate(const Engine::Transform& transform);
};
