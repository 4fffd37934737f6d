/*
 * Places a tree of transforms that are linked by raw parent and child pointers. Local position,
 * rotation and scale are the only stored truth: world setters convert their argument into the
 * parent's space and end in the local setters. Each local write marks the subtree stale, and world
 * queries go through RefreshMatrices, which rebuilds both matrices and the world rotation up the
 * parent chain on demand. Hooks and the owner's notice run after the marking, so whatever they
 * query is already recomputed from the new values.
 */
#include "engine/object/transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace Engine {

namespace {

// Name returns a reference, so the case without an owner needs a string that outlives the call.
const std::string kNoName;

// 1/x, but 0 for a zero axis: a flattened object maps points onto its plane instead of to infinity.
float SafeReciprocal(float value) {
  // Testing the magnitude keeps mirrored axes working: -2 gives -0.5, while 1e-13 counts as flat
  // and gives 0.
  return std::fabs(value) < 1e-12f ? 0.0f : 1.0f / value;
}

Matrix4 LocalMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale) {
  // The result is T * R * S. glm stores columns, so scaling column i multiplies by S on the right:
  // a point is scaled first, then rotated, then moved by column 3.
  Matrix4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vector4(position, 1.0f);
  return m;
}

// Inverse of LocalMatrix: S^-1 * R^-1 * T^-1.
Matrix4 InverseLocalMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale) {
  // The conjugate is the inverse only for a unit quaternion, which is why SetLocalRotation and
  // SetParent normalise what they store.
  glm::mat3 inverseRotation = glm::mat3_cast(glm::conjugate(rotation));
  Vector3 inverseScale(SafeReciprocal(scale.x), SafeReciprocal(scale.y), SafeReciprocal(scale.z));
  glm::mat3 linear;
  for (int column = 0; column < 3; ++column) {
    // S^-1 stands on the left here, so it scales rows where LocalMatrix scales columns.
    for (int row = 0; row < 3; ++row)
      linear[column][row] = inverseRotation[column][row] * inverseScale[row];
  }
  Matrix4 m(linear);
  // The move has to be undone before the rest, so it passes through linear. With position x = 3,
  // scale 2 and no rotation this is -1.5, and the point x = 3 maps to 1.5 - 1.5 = 0.
  m[3] = Vector4(-(linear * position), 1.0f);
  return m;
}

}  // namespace

Transform::Transform(TransformOwner* owner) : owner_(owner) {}

Transform::~Transform() {
  DetachFromParent();
  for (Transform* child : children_) {
    // The link is cut before the marking and the hook, so a world query made from the hook cannot
    // reach the dying parent. Local values stay, so the child's world placement may jump.
    child->parent_ = nullptr;
    child->MarkWorldStale();
    child->OnParentDestroyed();
  }
  children_.clear();
}

const std::string& Transform::Name() const {
  return owner_ ? owner_->TransformOwnerName() : kNoName;
}

// --- Hierarchy ---

Transform* Transform::Root() const {
  const Transform* node = this;
  while (node->parent_)
    node = node->parent_;
  return const_cast<Transform*>(node);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so this also refuses parenting to itself. It runs
  // before anything is changed, which leaves the tree intact on refusal.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("[Transform] Cannot parent \"{}\" under \"{}\": it would become its own ancestor", Name(),
               parent->Name());
    return;
  }
  Vector3 worldPosition{0.0f};
  Quaternion worldRotation = kQuaternionIdentity;
  Vector3 worldScale{1.0f};
  // World values must be read while the old parent is still linked, since the queries go through
  // parent_.
  if (worldPositionStays) {
    worldPosition = Position();
    worldRotation = Rotation();
    worldScale = LossyScale();
  }

  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  MarkWorldStale();
  OnParentChanged();

  if (worldPositionStays) {
    // Solves world = parent * local for the local values. A world scale of 1 under a parent scale
    // of 2 becomes 0.5; under a flattened parent axis it becomes 0.
    Quaternion parentRotation = parent_ ? parent_->Rotation() : kQuaternionIdentity;
    Vector3 parentScale = parent_ ? parent_->LossyScale() : kVector3One;
    localRotation_ = glm::normalize(glm::conjugate(parentRotation) * worldRotation);
    localScale_ =
        Vector3(worldScale.x * SafeReciprocal(parentScale.x), worldScale.y * SafeReciprocal(parentScale.y),
                worldScale.z * SafeReciprocal(parentScale.z));
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    // OnParentChanged may have queried this transform and refreshed the cache from the old local
    // values, so it is marked again.
    MarkWorldStale();
    OnLocalPositionWritten();
  }
  // Comes last, so the owner sees the final placement.
  if (owner_) owner_->OnTransformParentChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    Log::Error("[Transform] Child index {} out of range on \"{}\" ({} children)", index, Name(),
               ChildCount());
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  // The search finds this because parent_ and the parent's list are changed together.
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  int last = static_cast<int>(siblings.size()) - 1;
  // The last index is still valid after the erase: with four siblings, 99 becomes 3, three remain,
  // and begin() + 3 is the end. Order does not affect placement, so nothing is marked stale.
  int target = Mathf::Clamp(index, 0, last);
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  siblings.insert(siblings.begin() + target, this);
}

void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

Transform* Transform::Find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  const Transform* node = this;
  while (node) {
    size_t slash = nameOrPath.find('/');
    // Without a slash the count is npos, and substr takes the whole rest as the final step.
    std::string_view step = nameOrPath.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : node->children_) {
      if (child->Name() == step) {
        next = child;
        break;
      }
    }
    node = next;
    // Without this exit npos + 1 would wrap to 0, and the last name would be searched for again
    // one level down.
    if (slash == std::string_view::npos) break;
    nameOrPath.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform* parent) const {
  if (!parent) return false;
  for (const Transform* node = this; node; node = node->parent_) {
    if (node == parent) return true;
  }
  return false;
}

// --- Local placement ---

void Transform::SetLocalPosition(Vector3 position) {
  AssignLocalPosition(position);
  OnLocalPositionWritten();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  float length = glm::length(rotation);
  // The negated comparison also catches NaN, which fails every ordering test; isfinite catches
  // infinity.
  if (!(length > 1e-6f) || !std::isfinite(length)) {
    Log::Error("[Transform] Ignoring a degenerate rotation on \"{}\"", Name());
    return;
  }
  localRotation_ = rotation / length;
  MarkWorldStale();
}

Vector3 Transform::LocalEulerAngles() const {
  return QuaternionToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  SetLocalRotation(QuaternionEuler(degrees));
}

void Transform::SetLocalScale(Vector3 scale) {
  localScale_ = scale;
  MarkWorldStale();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, const Quaternion& rotation) {
  // Rotation goes first so that OnLocalPositionWritten sees both new values. A refused rotation
  // does not stop the position from being written.
  SetLocalRotation(rotation);
  SetLocalPosition(position);
}

void Transform::AssignLocalPosition(Vector3 position) {
  localPosition_ = position;
  MarkWorldStale();
}

// --- World placement ---

Vector3 Transform::Position() const {
  return Vector3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  RefreshMatrices();
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // From world = parent * local follows local = parent^-1 * world; SetLocalRotation then
  // normalises the product.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
  return QuaternionToEuler(Rotation());
}

void Transform::SetEulerAngles(Vector3 degrees) {
  SetRotation(QuaternionEuler(degrees));
}

void Transform::SetPositionAndRotation(Vector3 position, const Quaternion& rotation) {
  SetRotation(rotation);
  SetPosition(position);
}

Vector3 Transform::LossyScale() const {
  // Undo the world rotation from the world matrix; what is left on the diagonal is the scale.
  glm::mat3 rotationAndScale(LocalToWorldMatrix());
  // Without skew the matrix is R * S, so R^-1 leaves S and a mirrored axis keeps its sign. Under
  // skew the off-diagonal remainder is dropped.
  glm::mat3 scaleOnly = glm::mat3_cast(glm::conjugate(Rotation())) * rotationAndScale;
  return {scaleOnly[0][0], scaleOnly[1][1], scaleOnly[2][2]};
}

Vector3 Transform::Forward() const {
  return Rotation() * kVector3Forward;
}
Vector3 Transform::Right() const {
  return Rotation() * kVector3Right;
}
Vector3 Transform::Up() const {
  return Rotation() * kVector3Up;
}

void Transform::SetForward(Vector3 direction) {
  if (glm::length(direction) <= 1e-6f) return;
  SetRotation(LookRotation(direction, kVector3Up));
}

// --- Motion ---

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  Quaternion turn = QuaternionEuler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the transform's own axes, on the left about the world
    // axes. The parent's rotation can stay out of the Self case, since parent * (local * turn) is
    // world * turn.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * Rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  Quaternion turn = QuaternionAngleAxis(degrees, axis);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * Rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion turn = QuaternionAngleAxis(degrees, axis);
  Vector3 position = Position();
  SetRotation(turn * Rotation());
  SetPosition(point + turn * (position - point));
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
  // TransformDirection leaves scale out, so a Self offset of 2 moves two world units even at scale
  // 3.
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 direction = worldPoint - Position();
  if (glm::length(direction) <= 1e-6f) return;
  SetRotation(LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
  LookAt(target.Position(), worldUp);
}

// --- Space conversions ---

Vector3 Transform::TransformPoint(Vector3 point) const {
  // w = 1 lets the translation column take part; the vector forms cut the matrix to 3x3 to leave
  // it out.
  return Vector3(LocalToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
  return Rotation() * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
  return glm::mat3(LocalToWorldMatrix()) * vector;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  return Vector3(WorldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
  return glm::conjugate(Rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
  return glm::mat3(WorldToLocalMatrix()) * vector;
}

const Matrix4& Transform::LocalToWorldMatrix() const {
  // The returned reference is to the cache, so a later change and query overwrite what it shows;
  // copy the matrix to keep a value.
  RefreshMatrices();
  return localToWorld_;
}

const Matrix4& Transform::WorldToLocalMatrix() const {
  RefreshMatrices();
  return worldToLocal_;
}

// --- Internals ---

void Transform::MarkWorldStale() {
  if (worldStale_) return;  // by the invariant, the whole subtree is stale already
  worldStale_ = true;
  for (Transform* child : children_)
    child->MarkWorldStale();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Staleness is left to the caller: SetParent marks after linking the new parent.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::RefreshMatrices() const {
  if (!worldStale_) return;
  Matrix4 local = LocalMatrix(localPosition_, localRotation_, localScale_);
  Matrix4 inverseLocal = InverseLocalMatrix(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // Refreshing the ancestors first keeps the invariant that nothing fresh lies below a stale
    // transform.
    parent_->RefreshMatrices();
    localToWorld_ = parent_->localToWorld_ * local;
    // The inverse of parent * local reverses the order: local^-1 * parent^-1.
    worldToLocal_ = inverseLocal * parent_->worldToLocal_;
    // The rotation is chained apart from the matrix, where scale and mirroring would be mixed into
    // it; normalising stops rounding errors from growing down the chain.
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
  } else {
    localToWorld_ = local;
    worldToLocal_ = inverseLocal;
    worldRotation_ = localRotation_;
  }
  worldStale_ = false;
}

}  // namespace Engine
