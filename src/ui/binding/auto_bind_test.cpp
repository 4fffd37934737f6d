/*
 * Checks the two halves of template binding: fetching a listed component by index, and splitting
 * an object's name into fields and types. The failing paths are table-driven and also check the
 * log, because a null or false answer alone does not tell one cause from another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/binding/auto_bind_rule_helper.h"
#include "ui/binding/component_auto_bind_tool.h"

namespace TavUI {
namespace {

using Engine::SceneObject;

TEST(ComponentAutoBindToolTest, GetBindComponentAnswersTheListedComponentOrLogsWhyNot) {
  Engine::Runtime runtime;
  SceneObject* root = SceneObject::Create("Dialog", Engine::TransformKind::Rect);
  auto* tool = root->AddComponent<ComponentAutoBindTool>();
  SceneObject* buttonObject = SceneObject::Create("Btn_Ok", Engine::TransformKind::Rect);
  buttonObject->SetParent(root, false);
  auto* button = buttonObject->AddComponent<Engine::Button>();
  SceneObject* imageObject = SceneObject::Create("Img_Icon", Engine::TransformKind::Rect);
  imageObject->SetParent(root, false);
  auto* image = imageObject->AddComponent<Engine::Image>();
  // The position in this list is the index callers use: the button is 0 and the image 1.
  tool->m_BindComs = {Engine::Handle<Engine::Component>(button), Engine::Handle<Engine::Component>(image)};

  EXPECT_EQ(tool->GetBindComponent<Engine::Button>(0), button);
  EXPECT_EQ(tool->GetBindComponent<Engine::Image>(1), image);

  struct Case {
    const char* label;
    int index;
    bool asImage;
    const char* message;
  };
  // The handle stays in the list after its image is gone, so index 1 is still in range. The lookup
  // therefore gets past the index check, finds null behind the handle and reports the type
  // message, not the index one.
  Engine::Destroy(imageObject);
  runtime.Step(0.016f);
  const Case cases[] = {
      {"index == count", 2, false, "索引无效"},
      {"negative index", -1, false, "索引无效"},
      {"a button asked for as an image", 0, true, "类型无效"},
      {"a destroyed component", 1, true, "类型无效"},
  };
  for (const Case& c : cases) {
    // A new capture for each row keeps an earlier row's message from satisfying this one.
    Engine::LogCapture log;
    // The cast to the common base gives both branches of the conditional one type; Button* and
    // Image* have no implicit conversion to each other.
    const Engine::Component* found =
        c.asImage ? static_cast<Engine::Component*>(tool->GetBindComponent<Engine::Image>(c.index))
                  : tool->GetBindComponent<Engine::Button>(c.index);
    EXPECT_EQ(found, nullptr) << c.label;
    EXPECT_TRUE(log.Contains(c.message)) << c.label;
  }
}

TEST(DefaultAutoBindRuleHelperTest, TheTableHasTheTwentyFourPrefixesInOrder) {
  const DefaultAutoBindRuleHelper rule;
  const auto& table = rule.m_PrefixesDict();
  // The size is asserted fatally because the fixed indexes below would read past the end of a
  // shorter table.
  ASSERT_EQ(table.size(), 24u);
  EXPECT_EQ(table.front(), (std::pair<std::string, std::string>{"Trans", "Transform"}));
  EXPECT_EQ(table[10], (std::pair<std::string, std::string>{"Btn", "Button"}));
  EXPECT_EQ(table[11], (std::pair<std::string, std::string>{"Img", "Image"}));
  EXPECT_EQ(table.back(), (std::pair<std::string, std::string>{"Scroller", "Lumo.SimpleScroller"}));
}

TEST(DefaultAutoBindRuleHelperTest, IsValidBindSplitsTheNameIntoPrefixesAndAField) {
  struct Case {
    const char* name;
    bool valid;
    std::vector<std::string> fields;
    std::vector<std::string> types;
    const char* message;  // empty: nothing logged
  };
  // The rows cover one and several prefixes, a prefix with '$', a type name with a dot, and the
  // two kinds of refusal: no '_' at all, which is quiet, and an unknown prefix, which is logged
  // with the full name and the offending part.
  const Case cases[] = {
      {"Btn_Img_Start", true, {"BtnStart", "ImgStart"}, {"Button", "Image"}, ""},
      {"Txt_Title", true, {"TxtTitle"}, {"Text"}, ""},
      {"$Txt_Count", true, {"$TxtCount"}, {"Text"}, ""},
      {"Scroller_Levels", true, {"ScrollerLevels"}, {"Lumo.SimpleScroller"}, ""},
      {"Foo_Bar", false, {}, {}, "Foo_Bar的命名中Foo不存在对应的组件类型，绑定失败"},
      {"Start", false, {}, {}, ""},
      {"BtnStartGame", false, {}, {}, ""},
      // What was appended before the unknown prefix stays.
      {"Btn_Foo_Bar", false, {"BtnBar"}, {"Button"}, "Btn_Foo_Bar的命名中Foo不存在对应的组件类型，绑定失败"},
  };
  Engine::Runtime runtime;
  const DefaultAutoBindRuleHelper rule;
  for (const Case& c : cases) {
    SceneObject* object = SceneObject::Create(c.name, Engine::TransformKind::Rect);
    // IsValidBind only appends, so each row needs its own empty vectors for the exact comparison
    // to hold.
    std::vector<std::string> fields;
    std::vector<std::string> types;
    Engine::LogCapture log;
    EXPECT_EQ(rule.IsValidBind(*object, fields, types), c.valid) << c.name;
    EXPECT_EQ(fields, c.fields) << c.name;
    EXPECT_EQ(types, c.types) << c.name;
    // A row with an empty message demands that nothing at all was logged, which tells the quiet
    // refusal from the logged one.
    if (*c.message != '\0')
      EXPECT_TRUE(log.Contains(c.message)) << c.name;
    else
      EXPECT_TRUE(log.Lines().empty()) << c.name;
  }
}

}  // namespace
}  // namespace TavUI
