// Every screen template binds its parts by name prefix; later screens inherit this check.
#include "ui/binding/testing/bound_template_lint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/ui/text_components.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/widget_components.h"
#include "ui/helpers/ui_helper_components.h"
#include "ui/tip/ui_tip_components.h"

namespace TavUI {
namespace {

// The lint asks the component registry for the class name of each bound component, so registration
// has to come before any template is checked.
void RegisterAll() {
  Engine::RegisterUiComponents();
  Engine::RegisterUiWidgetComponents();
  Engine::RegisterUiTextComponents();
  RegisterUiHelperComponents();
  RegisterUiTipComponents();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

TEST(BoundTemplateLintTest, EveryShippedUiTemplateBindsByItsPrefixes) {
  Engine::Runtime runtime;
  RegisterAll();
  // The lint walks the folder it is given but loads each template through Resources by relative
  // path, such as "UI/Good", so both must point at the same root.
  Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  const std::vector<std::string> problems = TavUI::Testing::LintBoundTemplates(GAME_RESOURCES_DIR);
  // The problems are plain strings and outlive the templates, so cleanup can run before the
  // expectation and takes place whether or not it holds.
  Engine::Resources::UnloadAll();
  Engine::Application::SetResourcesFolder({});
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(BoundTemplateLintTest, ABadlyNamedOrTypedBindingFailsTheCheck) {
  Engine::Runtime runtime;
  RegisterAll();
  Engine::TestResourceFolder resources;
  // The passing control: one object is listed twice, and its prefixes Btn and Img allow both the
  // Button and the Image.
  resources.Write("UI/Good.json", R"({"template": {"name": "Good",
    "components": [{"class": "ComponentAutoBindTool", "fields": {"m_BindComs": [
      {"path": "Btn_Img_Ok", "component": "Button"}, {"path": "Btn_Img_Ok", "component": "Image"}]}}],
    "children": [{"name": "Btn_Img_Ok", "components": [{"class": "Image"}, {"class": "Button"}]}]}})");
  // Each entry breaks a different rule: the prefix Img allows an Image but a Button is bound,
  // "Close" has no '_', and "Foo" is no known prefix. The last two share a wording because the
  // lint sees only that IsValidBind returned false.
  resources.Write("UI/Dialogs/Bad.json", R"({"template": {"name": "Bad",
    "components": [{"class": "ComponentAutoBindTool", "fields": {"m_BindComs": [
      {"path": "Img_Close", "component": "Button"}, {"path": "Close", "component": "Button"},
      {"path": "Foo_Bar", "component": "Image"}]}}],
    "children": [{"name": "Img_Close", "components": [{"class": "Image"}, {"class": "Button"}]},
                 {"name": "Close", "components": [{"class": "Image"}, {"class": "Button"}]},
                 {"name": "Foo_Bar", "components": [{"class": "Image"}]}]}})");
  const std::vector<std::string> problems = TavUI::Testing::LintBoundTemplates(resources.Root());
  // Comparing the whole list also proves that Good.json adds no line and that problems come in
  // entry order.
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "UI/Dialogs/Bad: entry 0: 'Img_Close' binds a Button, not its prefix's class",
                          "UI/Dialogs/Bad: entry 1: 'Close' is no bound name",
                          "UI/Dialogs/Bad: entry 2: 'Foo_Bar' is no bound name",
                      }))
      << Joined(problems);
}

}  // namespace
}  // namespace TavUI
