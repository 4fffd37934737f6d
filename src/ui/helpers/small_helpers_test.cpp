// RawImagePot, UiTools, GetOrAddComponent, RealTime and the font components.
#include <gtest/gtest.h>

#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "ui/helpers/font_reassign.h"
#include "ui/helpers/get_or_add_component.h"
#include "ui/helpers/raw_image_pot.h"
#include "ui/helpers/real_time.h"
#include "ui/helpers/ui_helper_components.h"
#include "ui/helpers/ui_tools.h"

namespace TavUI {
namespace {

using Engine::SceneObject;

// The anchors start apart on both axes, so the check shows the upper one moving from (0.9, 0.8) to
// (0.2, 0.1) while the lower one stays put.
TEST(RawImagePotTest, SetOriginSizeCollapsesTheAnchorsOntoTheLowerOneAndTakesTheOriginSize) {
  Engine::Runtime runtime;
  SceneObject* object = SceneObject::Create("RawImg_Photo", Engine::TransformKind::Rect);
  auto* pot = object->AddComponent<RawImagePot>();
  Engine::RectTransform* rect = object->GetRectTransform();
  rect->SetAnchorMin({0.2f, 0.1f});
  rect->SetAnchorMax({0.9f, 0.8f});
  rect->SetSizeDelta({640.0f, 480.0f});
  EXPECT_EQ(pot->OriginSize, Engine::Vector2(100.0f, 100.0f));
  // Differs from both the default 100 x 100 and the current 640 x 480, so the final size can only
  // have come from this field.
  pot->OriginSize = {300.0f, 200.0f};
  pot->SetOriginSize();
  EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0.2f, 0.1f));
  EXPECT_EQ(rect->AnchorMax(), Engine::Vector2(0.2f, 0.1f));
  EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(300.0f, 200.0f));
}

TEST(UiToolsTest, NamesBlanksAndMissingComponents) {
  Engine::Runtime runtime;
  // GetFuncName looks class names up in the global registry, which this call fills. For a type not
  // found there it falls back to typeid's name, whose text depends on the toolchain.
  RegisterUiHelperComponents();
  EXPECT_EQ(UiTools::RemoveSpaceInString(" a b\tc\n d "), "abcd");
  EXPECT_EQ(UiTools::GetFuncName(nullptr, "Show"), "<null>");

  SceneObject* object = SceneObject::Create("Holder", Engine::TransformKind::Rect);
  auto* pot = object->AddComponent<RawImagePot>();
  EXPECT_EQ(UiTools::GetFuncName(pot), "RawImagePot");
  EXPECT_EQ(UiTools::GetFuncName(pot, "SetOriginSize"), "RawImagePot/SetOriginSize");

  // The first call has to add the canvas; the two after it must return that same pointer, the last
  // through the UiTools wrapper.
  Engine::Canvas* canvas = GetOrAddComponent<Engine::Canvas>(*object);
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(GetOrAddComponent<Engine::Canvas>(*object), canvas) << "found, not added twice";
  EXPECT_EQ(UiTools::AddMissingComponent<Engine::Canvas>(*object), canvas);
}

// With time scale 0 a step of 0.25 s must still show up in full in both the delta and the running
// time.
TEST(RealTimeTest, RunsWhileTheGameIsPaused) {
  Engine::Runtime runtime;
  Engine::Time::SetTimeScale(0.0f);
  // Only the difference from this reading is checked, so the clock need not begin at zero.
  const float start = RealTime::time();
  runtime.Step(0.25f);
  EXPECT_FLOAT_EQ(RealTime::deltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(RealTime::time() - start, 0.25f);
  // Puts the scale back for whatever runs next; failed EXPECTs do not leave the test, so this line
  // is still reached.
  Engine::Time::SetTimeScale(1.0f);
}

TEST(TextFontReassignTest, TheProviderWinsOverTheLoadersAndASecondFontDirtyRemovesItself) {
  Engine::Runtime runtime;
  Engine::Font* font = Engine::Font::Default();
  ASSERT_NE(font, nullptr);
  std::string asked;
  // The hook is static and captures locals by reference, so it must be cleared before the test
  // ends. The ASSERT stands before it, so an early exit cannot leave it set.
  TextFontReassign::onFontReq = [&](std::string_view path) {
    asked = path;
    return font;
  };
  SceneObject* object = SceneObject::Create("Txt_Title", Engine::TransformKind::Rect);
  object->SetActive(false);  // as in a template: the fields are set before the component wakes
  Engine::Text* text = object->AddComponent<Engine::Text>();
  object->AddComponent<TextFontReassign>()->fontPath = "Fonts/Title";
  // Activating the object lets the component ask for its font, by now with fontPath filled in.
  object->SetActive(true);
  TextFontReassign::onFontReq = nullptr;
  EXPECT_EQ(asked, "Fonts/Title");
  EXPECT_EQ(text->GetFont(), font);

  SceneObject* first = SceneObject::Create("FontDirty");
  UIFontDirty* dirty = first->AddComponent<UIFontDirty>();
  SceneObject* second = SceneObject::Create("FontDirty 2");
  // A handle can be asked whether its object still exists; the raw pointer would dangle once the
  // object is destroyed.
  const Engine::Handle<SceneObject> secondHandle(second);
  second->AddComponent<UIFontDirty>();
  runtime.Step(0.016f);
  EXPECT_EQ(UIFontDirty::Ins(), dirty);
  EXPECT_FALSE(secondHandle) << "the second one destroyed its own object";
  // Destroying the remaining holder must clear the shared instance too, rather than leave it
  // pointing at a dead component.
  Engine::Destroy(first);
  runtime.Step(0.016f);
  EXPECT_EQ(UIFontDirty::Ins(), nullptr);
}

}  // namespace
}  // namespace TavUI
