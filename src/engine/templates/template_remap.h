#pragma once
// ReferenceRemap: what Instantiate knows after copying a tree, namely which copy stands for each
// original object and component. A copied component holds the original's handles; the remap
// points those that name something inside the copied tree at the corresponding copy, and leaves
// handles to anything outside the tree (other templates, scene objects) as they are.
//
// Components get it through Component::RemapReferences, after the whole tree is copied and
// before Awake. ENGINE_COMPONENT implements that for the fields a class describes.

#include <type_traits>
#include <unordered_map>

#include "engine/object/engine_object.h"
#include "engine/object/handle.h"

namespace Engine {

class ReferenceRemap {
 public:
  void Add(const EngineObject& original, EngineObject& copy) { copies_[&original] = &copy; }
  // The copy of original, or null when original is not part of the copied tree.
  EngineObject* CopyOf(const EngineObject* original) const {
    const auto found = copies_.find(original);
    return found != copies_.end() ? found->second : nullptr;
  }
  std::size_t Size() const { return copies_.size(); }

  // The handle of the copy when the handle names something inside the copied tree; otherwise
  // the handle itself (a null handle stays null).
  template <typename T>
  Handle<T> Map(const Handle<T>& handle) const {
    T* target = handle.Get();
    if (target == nullptr) return handle;
    const EngineObject* original = nullptr;
    if constexpr (std::is_base_of_v<EngineObject, T>) {
      original = target;
    } else {
      original = dynamic_cast<const EngineObject*>(target);
    }
    EngineObject* copy = CopyOf(original);
    if (copy == nullptr) return handle;
    return Handle<T>(dynamic_cast<T*>(copy));
  }
  template <typename T>
  void Apply(Handle<T>& handle) const {
    handle = Map(handle);
  }

 private:
  std::unordered_map<const EngineObject*, EngineObject*> copies_;
};

}  // namespace Engine
