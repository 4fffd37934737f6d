#pragma once
// FocusInputListener turns the remote's keys into ten callbacks: arrows on release (holding one
// moves the focus once), OK press and release, Back press and release, Menu and Home.
//
// An OK release less than PointerDownDelay seconds after the last delivered one (or after the
// listener was made) is dropped as a bounce, unless an arrow came between; it is still announced
// through OnPointerUpDropped, so a press-and-hold item can stop its repeat instead of clicking on
// with no key held.

#include "engine/events/multicast_callback.h"
#include "engine/object/component_registry.h"
#include "foundation/util/singleton.h"

namespace TavPlugin::Focus {

class FocusInputListener final : public Singleton<FocusInputListener> {
  ENGINE_COMPONENT(FocusInputListener)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusInputListener>&) {}

  using Signal = Engine::MulticastCallback<void()>;
  Signal OnLeft, OnRight, OnUp, OnDown;
  Signal OnPointerDown, OnPointerUp, OnPointerUpDropped;
  Signal OnBackDown, OnBackUp, OnMenu, OnHome;

  static bool IsLeftArrow();
  static bool IsRightArrow();
  static bool IsUpArrow();
  static bool IsDownArrow();
  static bool IsPointerDown();
  static bool IsPointerUp();
  static bool IsBackDown();
  static bool IsBackUp();
  static bool IsMenuUp();
  static bool IsHomeUp();
  static float PointerDownDelay() { return 0.3f; }

  float DelayTime() const { return delayTime_; }

 protected:
  void Update() override;

 private:
  float delayTime_ = 0.0f;
};

}  // namespace TavPlugin::Focus
