#pragma once
#include <string>
namespace Engine {
class TransformOwner {
 public:
  virtual ~TransformOwner() = default;
  virtual const std::string& TransformOwnerName() const = 0;
  // After this transform's parent changed (SetParent), so the owner can refresh active-in-hierarchy.
  virtual void OnTransformParentChanged() = 0;
  // On an object whose RectTransform rect changed size.
  virtual void OnRectTransformDimensionsChange() = 0;
};
}  // namespace Engine
