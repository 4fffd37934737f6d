#pragma once
// The flat list of components that receive one per-frame callback (Update, LateUpdate or
// FixedUpdate). Removal leaves a hole that the next pass closes, so components may be enabled,
// disabled or destroyed while the list is being walked; each component knows its position.

#include <vector>

#include "engine/object/component.h"

namespace Engine::detail {

class CallbackList {
 public:
  explicit CallbackList(FrameCallback callback) : callback_(static_cast<int>(callback)) {}

  void Add(Component* component, int& index) {
    if (index >= 0) return;
    index = static_cast<int>(items_.size());
    items_.push_back(component);
  }
  void Remove(int& index) {
    if (index < 0) return;
    items_[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    holes_ = true;
  }
  // Closes the holes; only between passes. indexOf gives a component's stored index.
  template <typename IndexOf>
  void Compact(IndexOf indexOf) {
    if (!holes_) return;
    holes_ = false;
    std::size_t out = 0;
    for (Component* component : items_) {
      if (component == nullptr) continue;
      indexOf(*component, callback_) = static_cast<int>(out);
      items_[out++] = component;
    }
    items_.resize(out);
  }

  std::vector<Component*>& Items() { return items_; }
  std::size_t Size() const { return items_.size(); }

 private:
  int callback_;
  std::vector<Component*> items_;
  bool holes_ = false;
};

}  // namespace Engine::detail
