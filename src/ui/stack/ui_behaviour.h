#pragma once
// The life-cycle callbacks of everything the page and dialog stack shows.
//
//   class BuyPropDialog final : public TavUI::UIBehaviour {
//     ENGINE_COMPONENT(BuyPropDialog)
//     UI_SHOW_ARGS(BuyPropDialog)   // Overlay(..., {ItemType::Hammer}) calls OnUIShowArgs after OnUIShow
//     void OnUIShowArgs(ItemType type);
//   };
//
// A screen's typed OnUIShowArgs is registered by UI_SHOW_ARGS: the stack has no reflection to
// look it up by name, so the class names it once and the arguments are unpacked at compile time.
// Arguments that do not match its parameters in number or type throw std::invalid_argument to
// the caller of Cover or Overlay.

#include <any>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/object/component.h"

namespace TavUI {

using UIArgs = std::vector<std::any>;

class IUIStackBehaviour {
 public:
  virtual ~IUIStackBehaviour() = default;
  virtual void OnUIShow(const UIArgs& args) = 0;
  virtual void OnUIClose() = 0;
  virtual void OnUIPause(bool cover) = 0;
  virtual void OnUIResume(bool fromCover) = 0;
  // The typed show handler; a class without one gets only OnUIShow.
  virtual void DispatchShowArgs(const UIArgs& /*args*/) {}
};

class IUIPoolBehaviour {
 public:
  virtual ~IUIPoolBehaviour() = default;
  virtual void OnUISpawned() = 0;
  virtual void OnUIDespawn() = 0;
};

// Every page and dialog derives from it and overrides only what it needs.
class UIBehaviour : public Engine::Behaviour, public IUIStackBehaviour, public IUIPoolBehaviour {
 public:
  void OnUIClose() override {}
  void OnUIDespawn() override {}
  void OnUIResume(bool /*fromCover*/) override {}
  void OnUISpawned() override {}
  void OnUIShow(const UIArgs& /*args*/) override {}
  void OnUIPause(bool /*cover*/) override {}
};

// A screen with one live instance, reachable as T::Ins from its show until its close.
template <typename T>
class SingleUiBehaviour : public UIBehaviour {
 public:
  static T* Ins() { return ins_; }

  void OnUIShow(const UIArgs& args) override {
    ins_ = static_cast<T*>(this);
    UIBehaviour::OnUIShow(args);
  }
  void OnUIClose() override {
    UIBehaviour::OnUIClose();
    // A newer instance may have shown meanwhile; it keeps the slot.
    if (ins_ == static_cast<T*>(this)) ins_ = nullptr;
  }

 protected:
  void OnDestroy() override {
    if (ins_ == static_cast<T*>(this)) ins_ = nullptr;
  }

 private:
  static inline T* ins_ = nullptr;
};

namespace detail {

template <typename P>
P ShowArg(const UIArgs& args, std::size_t index) {
  using Value = std::remove_cvref_t<P>;
  if (const Value* value = std::any_cast<Value>(&args[index])) return *value;
  throw std::invalid_argument("OnUIShowArgs: argument " + std::to_string(index) + " is " +
                              args[index].type().name() + ", the parameter wants " + typeid(Value).name());
}

template <typename Self, typename R, typename... P, std::size_t... I>
void CallShowArgs(Self& self, R (Self::*method)(P...), const UIArgs& args, std::index_sequence<I...>) {
  (self.*method)(ShowArg<P>(args, I)...);
}

}  // namespace detail

// Calls method with the elements of args as its parameters, in order.
template <typename Self, typename R, typename... P>
void InvokeShowArgs(Self& self, R (Self::*method)(P...), const UIArgs& args) {
  if (args.size() != sizeof...(P)) {
    throw std::invalid_argument("OnUIShowArgs takes " + std::to_string(sizeof...(P)) +
                                " arguments, the show gave " + std::to_string(args.size()));
  }
  detail::CallShowArgs(self, method, args, std::index_sequence_for<P...>{});
}

}  // namespace TavUI

// Declares Class::OnUIShowArgs (one overload, any access) as the class's typed show handler.
#define UI_SHOW_ARGS(Class)                                     \
 public:                                                        \
  void DispatchShowArgs(const ::TavUI::UIArgs& args) override { \
    ::TavUI::InvokeShowArgs(*this, &Class::OnUIShowArgs, args); \
  }                                                             \
                                                                \
 private:
