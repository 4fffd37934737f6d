#pragma once
// Handle<T>: a small value that names a scene object or component and reads as null once it is
// destroyed. Code that keeps a reference to another object across frames keeps a Handle, never
// a raw pointer.
//
//   Handle<Player> player(this);
//   ...next frame...
//   if (Player* p = player.Get()) p->Heal();
//
// A handle resolves until its target's destruction has run (OnDisable, OnDestroy); a target
// merely marked by Destroy() still resolves until the end of the frame. T may be an interface
// that a component implements alongside Component.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/object/engine_object.h"

namespace Engine {

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: reads like a null pointer, as intended
  // A null target gives a null handle.
  explicit Handle(T* target) {
    if (target == nullptr) return;
    const EngineObject* base = nullptr;
    if constexpr (std::is_base_of_v<EngineObject, T>) {
      base = target;
    } else {
      base = dynamic_cast<const EngineObject*>(target);
    }
    if (base == nullptr) return;  // not an engine object: nothing could tell when it dies
    target_ = target;
    index_ = base->Slot().index;
    generation_ = base->Slot().generation;
  }
  // Handle<Derived> converts to Handle<Base>, as the pointers do.
  template <typename U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
      Handle(const Handle<U>& other)  // NOLINT: implicit like the pointer conversion
      : target_(other.UncheckedPointer()), index_(other.Index()), generation_(other.Generation()) {}

  // The target, or nullptr once it is destroyed.
  T* Get() const { return detail::HandleTable::Instance().IsLive(index_, generation_) ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Same target (a destroyed target's handles still equal each other).
  bool operator==(const Handle& other) const {
    return index_ == other.index_ && generation_ == other.generation_;
  }
  // Unity-style "== null": true when the handle no longer resolves.
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  std::uint32_t Index() const { return index_; }
  std::uint32_t Generation() const { return generation_; }
  // For conversions only: the pointer whether or not it is still alive.
  T* UncheckedPointer() const { return target_; }

 private:
  T* target_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // 0: null handle
};

// Deduces T: MakeHandle(this).
template <typename T>
Handle<T> MakeHandle(T* target) {
  return Handle<T>(target);
}

}  // namespace Engine
