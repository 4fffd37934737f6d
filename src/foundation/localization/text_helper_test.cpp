#include "foundation/localization/text_helper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object/component.h"
#include "engine/object/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/localization/i_text_target.h"
#include "foundation/localization/l_string.h"
#include "foundation/localization/localization_test_support.h"

namespace TavLocalization {
namespace {

using Engine::SceneObject;
using TavPlugin::Localization::LanguageEnum;
using TavPlugin::Localization::Localization;

// Stands in for the UI toolkit's text.
class FakeText final : public Engine::Behaviour, public ITextTarget {
 public:
  std::string_view GetText() const override { return text; }
  void SetText(std::string value) override { text = std::move(value); }
  void ClearFont() override { font.clear(); }

  std::string text = "authored";
  std::string font = "Arial";
};

class TextHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.WriteBuiltIn("en/UIPrefabText.json", R"({"UI_TITLE": "Daily Rewards"})");
    Localization::Init(LanguageEnum::en);
    LString::Load_UIPrefabText();
  }
  // A text object whose helper wakes with the key, as one built from a template does.
  static FakeText* Make(const std::string& key, bool withText = true) {
    SceneObject* object = SceneObject::Create("Title");
    object->SetActive(false);
    FakeText* text = withText ? object->AddComponent<FakeText>() : nullptr;
    object->AddComponent<TextHelper>()->Key = key;
    object->SetActive(true);
    return text;
  }

  TavPlugin::Testing::LocalizationTestEnvironment env;
};

TEST_F(TextHelperTest, FillsTheTextFromTheDictionaryWhenCreated) {
  EXPECT_EQ(Make("UI_TITLE")->text, "Daily Rewards");
  EXPECT_EQ(Make("")->text, "authored") << "an empty key leaves the text alone";
  EXPECT_EQ(Make("UI_MISSING")->text, "UI_MISSING");
  EXPECT_EQ(Make("UI_TITLE", false), nullptr);  // no text target: nothing to fill, no failure
}

TEST_F(TextHelperTest, EditorStepsCleanAndRecoverTheAuthoredText) {
  FakeText* text = Make("");
  ASSERT_NE(text, nullptr);
  TextHelper* helper = text->GetComponent<TextHelper>();
  ASSERT_NE(helper, nullptr);
  helper->OriginStringValue = "authored";
  helper->DebugClean();
  EXPECT_EQ(text->text, "");
  EXPECT_EQ(text->font, "");
  helper->DebugRecover();
  EXPECT_EQ(text->text, "authored");
  text->text = "kept";
  helper->DebugRecover();
  EXPECT_EQ(text->text, "kept");
}

// The helper used to find only ITextTarget components, which the UI toolkit's Text is not: every
// key of a template stayed its authored text.
TEST_F(TextHelperTest, FillsTheUiToolkitsTextToo) {
  SceneObject* object = SceneObject::Create("Title", Engine::TransformKind::Rect);
  object->SetActive(false);
  auto* text = object->AddComponent<Engine::Text>();
  text->SetText("authored");
  auto* helper = object->AddComponent<TextHelper>();
  helper->Key = "UI_TITLE";
  helper->OriginStringValue = "authored";
  object->SetActive(true);
  EXPECT_EQ(text->GetText(), "Daily Rewards");
  helper->DebugClean();
  EXPECT_EQ(text->GetText(), "");
  helper->DebugRecover();
  EXPECT_EQ(text->GetText(), "authored");
}

}  // namespace
}  // namespace TavLocalization
