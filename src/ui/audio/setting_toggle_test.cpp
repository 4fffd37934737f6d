/*
 * Drives a real toggle and checks which of two child nodes SettingToggle leaves active. MakeSwitch
 * builds the object and its toggle; each test then adds the component itself, because Awake looks
 * the toggle up at that moment.
 */
#include "ui/audio/setting_toggle.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/ui/toggle.h"

namespace {

struct Switch {
  Engine::SceneObject* object;
  Engine::SceneObject* on;
  Engine::SceneObject* off;
  Engine::Toggle* toggle;
};

Switch MakeSwitch() {
  Engine::SceneObject* object = Engine::SceneObject::Create("MusicSwitch", Engine::TransformKind::Rect);
  Engine::SceneObject* on = Engine::SceneObject::Create("On", Engine::TransformKind::Rect);
  Engine::SceneObject* off = Engine::SceneObject::Create("Off", Engine::TransformKind::Rect);
  on->SetParent(object);
  off->SetParent(object);
  Engine::Toggle* toggle = object->AddComponent<Engine::Toggle>();
  return {object, on, off, toggle};
}

TEST(SettingToggleTest, FollowsEveryChangeOfItsToggle) {
  Engine::Runtime runtime;
  Switch s = MakeSwitch();
  // Set before the component exists, so no change event can account for the first look; the
  // explicit Refresh below has to produce it.
  s.toggle->SetIsOnWithoutNotify(true);
  SettingToggle* look = s.object->AddComponent<SettingToggle>();
  look->onNode = s.on->GetHandle();
  look->offNode = s.off->GetHandle();
  look->Refresh();
  EXPECT_TRUE(s.on->ActiveSelf());
  EXPECT_FALSE(s.off->ActiveSelf());

  s.toggle->SetIsOn(false);
  EXPECT_FALSE(s.on->ActiveSelf());
  EXPECT_TRUE(s.off->ActiveSelf());

  s.toggle->SetIsOn(true);
  EXPECT_TRUE(s.on->ActiveSelf());
  EXPECT_FALSE(s.off->ActiveSelf());
}

TEST(SettingToggleTest, OutlivingItsToggleIsHarmless) {
  Engine::Runtime runtime;
  Switch s = MakeSwitch();
  SettingToggle* look = s.object->AddComponent<SettingToggle>();
  look->onNode = s.on->GetHandle();
  // Kills the toggle while the component lives on, so its handle yields null and Refresh returns
  // early.
  Engine::DestroyImmediate(s.toggle);
  look->Refresh();
  EXPECT_TRUE(s.on->ActiveSelf()) << "nothing changes without a toggle";
  // Runs the component's OnDestroy with the toggle already gone, where removing the listener must
  // be skipped.
  Engine::DestroyImmediate(s.object);
}

}  // namespace
