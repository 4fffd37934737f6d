#pragma once
// The targets of the remote's Back, Menu and Home keys, the shield that limits Back to the focused
// group, and two switches that show an object only with focus navigation on or off. The targets
// list themselves with the manager while enabled, also while it is off; the last one enabled acts.

#include "engine/object/component_registry.h"
#include "engine/time/routine.h"
#include "ui/focus/focus_root.h"

namespace TavPlugin::Focus {

class FocusCancelItem final : public Engine::Behaviour {
  ENGINE_COMPONENT(FocusCancelItem)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusCancelItem>& d) {
    d.Field("Root", &FocusCancelItem::Root);
  }

  Engine::Handle<FocusRoot> Root;

  void FindRoot();
  void OnBackDown() {}
  // Clicks the object, as a tap would.
  void OnBackUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine FindRootAfterFrames();
};

class FocusShieldCancelItem final : public Engine::Behaviour {
  ENGINE_COMPONENT(FocusShieldCancelItem)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusShieldCancelItem>&) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class FocusMenuItem final : public Engine::Behaviour {
  ENGINE_COMPONENT(FocusMenuItem)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusMenuItem>&) {}
  void OnMenu();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class FocusHomeItem final : public Engine::Behaviour {
  ENGINE_COMPONENT(FocusHomeItem)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusHomeItem>&) {}
  void OnHome();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Keeps its object visible only while focus navigation is off (a hint meant for touch).
class DisableOnFocusable final : public Engine::Behaviour {
  ENGINE_COMPONENT(DisableOnFocusable)

 public:
  static void Describe(Engine::ComponentDescriptor<DisableOnFocusable>&) {}

 protected:
  void OnEnable() override;
};

// Keeps its object visible only while focus navigation is on.
class EnableOnFocusable final : public Engine::Behaviour {
  ENGINE_COMPONENT(EnableOnFocusable)

 public:
  static void Describe(Engine::ComponentDescriptor<EnableOnFocusable>&) {}

 protected:
  void OnEnable() override;
};

}  // namespace TavPlugin::Focus
