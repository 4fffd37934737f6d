#pragma once
// Placement of a scene object: local position, rotation and scale relative to a parent transform,
// and the world placement that follows from the chain of parents.
//
// The transform keeps the hierarchy (a non-owning parent pointer and an ordered list of children);
// the scene objects own the transforms. Coordinates are left-handed, Y up, Z forward; Euler angles
// are degrees applied Z, then X, then Y, and read back in [0, 360) (see engine/math/math.h).
//
// World matrices are cached: a change marks the transform and its subtree stale, and the matrix is
// rebuilt on the next query. Queries are const but not thread-safe; transforms belong to the main
// thread.

#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/transform_owner.h"

namespace Engine {

// Which frame a rotation is expressed in.
enum class Space { World = 0, Self = 1 };

class Transform {
 public:
  // owner may be null for a free-standing transform (its name is then empty).
  explicit Transform(TransformOwner* owner);
  // Leaves the parent and turns the children into roots, without calling any owner: the owner is
  // being destroyed.
  virtual ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  TransformOwner* Owner() const { return owner_; }
  // The owner's name, empty without an owner.
  const std::string& Name() const;
  virtual bool IsRect() const { return false; }

  // --- Hierarchy ---
  Transform* Parent() const { return parent_; }
  Transform* Root() const;
  // Moves this transform under parent (null: to the root), as the last child. With
  // worldPositionStays the world position, rotation and (as far as a non-uniform parent allows)
  // scale are kept; otherwise the local values are kept and the object moves with its new parent.
  // Parenting to itself or to one of its own descendants is refused with an error line.
  // The owner hears OnTransformParentChanged after every actual change.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Null (and an error line) for an index outside 0..ChildCount()-1.
  Transform* GetChild(int index) const;
  // The position among the parent's children; 0 for a root.
  int GetSiblingIndex() const;
  // Moves this transform among its siblings; the index is clamped to the valid range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  // A direct child by name, or a descendant by a path of names "a/b/c" (each step a direct child).
  // The first match in sibling order wins; null when nothing matches or the path is empty.
  Transform* Find(std::string_view nameOrPath) const;
  // True when this is parent or lies below it.
  bool IsChildOf(const Transform* parent) const;

  // --- Local placement (relative to the parent) ---
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);  // normalised on the way in
  Vector3 LocalEulerAngles() const;                   // each in [0, 360)
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);
  void SetLocalPositionAndRotation(Vector3 position, const Quaternion& rotation);

  // --- World placement ---
  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const;  // each in [0, 360)
  void SetEulerAngles(Vector3 degrees);
  void SetPositionAndRotation(Vector3 position, const Quaternion& rotation);
  // The world scale as far as it can be told apart from rotation: exact for parents without
  // rotation or with uniform scales, an approximation under rotated non-uniform parents.
  Vector3 LossyScale() const;

  // The local axes in world space, unit length.
  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  // Turns the rotation so that Forward() equals direction (normalised); a zero direction is ignored.
  void SetForward(Vector3 direction);

  // --- Motion ---
  // Rotates by Euler angles, about the local axes (Self) or the world axes (World).
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  // Rotates by angle about axis, given in local (Self) or world (World) coordinates.
  void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
  // Turns the position and rotation by angle about a world axis through a world point.
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  // Moves by an offset in local (Self) or world (World) axes.
  void Translate(Vector3 offset, Space relativeTo = Space::Self);
  // Points Forward() at the world point, Up() leaning toward worldUp. Nothing when the point is
  // the transform's own position.
  void LookAt(Vector3 worldPoint, Vector3 worldUp = kVector3Up);
  void LookAt(const Transform& target, Vector3 worldUp = kVector3Up);

  // --- Space conversions ---
  // Points get position, rotation and scale; directions only rotation; vectors rotation and scale.
  Vector3 TransformPoint(Vector3 point) const;
  Vector3 TransformDirection(Vector3 direction) const;
  Vector3 TransformVector(Vector3 vector) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 InverseTransformDirection(Vector3 direction) const;
  Vector3 InverseTransformVector(Vector3 vector) const;
  const Matrix4& LocalToWorldMatrix() const;
  // The inverse of LocalToWorldMatrix; a zero scale axis maps to zero instead of infinity.
  const Matrix4& WorldToLocalMatrix() const;

 protected:
  // Called after the parent pointer changed and before SetParent restores the world placement,
  // so a derived transform can recompute what depends on the parent.
  virtual void OnParentChanged() {}
  // Called when the parent goes away during its destruction: no owner may be called.
  virtual void OnParentDestroyed() {}
  // Called after every write of the local position through the public setters.
  virtual void OnLocalPositionWritten() {}
  // For derived transforms that compute the local position themselves; no hook is called.
  void AssignLocalPosition(Vector3 position);
  const std::vector<Transform*>& Children() const { return children_; }

 private:
  void MarkWorldStale();
  void DetachFromParent();
  void RefreshMatrices() const;

  TransformOwner* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f};

  // Cached world placement; valid while worldStale_ is false. Invariant: a stale transform has
  // only stale descendants, which lets MarkWorldStale stop at the first stale node.
  mutable bool worldStale_ = true;
  mutable Matrix4 localToWorld_{1.0f};
  mutable Matrix4 worldToLocal_{1.0f};
  mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
