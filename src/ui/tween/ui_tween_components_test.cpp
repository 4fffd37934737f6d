/*
 * Checks by name that the registered tweens offer one field of their own, plus a field and a
 * method taken over from UITweener.
 */
#include "ui/tween/ui_tween_components.h"

#include <gtest/gtest.h>

namespace TavUI {
namespace {

TEST(UiTweenComponentsTest, TemplatesCanNameEveryTweenWithItsSharedAndOwnFields) {
  // A local registry shows that the call alone registers the classes, whatever the global one
  // holds.
  Engine::ComponentRegistry registry;
  RegisterUiTweenComponents(registry);
  struct Case {
    const char* name;
    const char* ownField;
  };
  const Case cases[] = {{"TweenAlpha", "AutoDisableByAlpha"},
                        {"TweenCanvasGroupAlpha", "from"},
                        {"TweenColor", "to"},
                        {"TweenHeight", "from"},
                        {"TweenWidth", "to"},
                        {"TweenPosition", "notUGUI"},
                        {"TweenRotation", "worldSpace"},
                        {"TweenScale", "from"},
                        {"TweenSlider", "NeedCarry"},
                        {"TweenText", "digits"},
                        {"TweenTransform", "parentWhenFinished"},
                        {"TweenVolume", "to"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Engine::ComponentClass* type = registry.Find(c.name);
    // Ends the whole test on a null, as `type` is used right below; the trace names the row that
    // failed.
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField(c.ownField), nullptr);
    EXPECT_NE(type->FindField("easeType"), nullptr) << "the tweener's own fields come along";
    EXPECT_NE(type->FindMethod("PlayForward"), nullptr);
  }
}

}  // namespace
}  // namespace TavUI
