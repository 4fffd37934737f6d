// On a phone one back press over two dialogs closes the top one and never also leaves the game.
#include <gtest/gtest.h>

#include "app/app_bootstrap.h"
#include "engine/engine_services.h"
#include "engine/input/input.h"
#include "engine/input/input_scripted.h"
#include "engine/input/input_state.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "services/native/native_back_press.h"
#include "ui/back/menu_back_btn.h"
#include "ui/stack/ui_mod.h"

namespace App {
namespace {

using Engine::SceneObject;

// The stack starts with three groups on one page: Home and two dialogs. The native back action
// must run just for the press that finds no dialog left to close.
TEST(PhoneBackPress, OnePressClosesOneDialogAndQuitsOnlyWhenNothingTookIt) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  {
    // The inner scope ends the runtime and its services before the resources are unloaded and the
    // platform is set back.
    Engine::InputState input;
    Engine::ScriptedInput script;
    input.AddSource(script);
    Engine::Runtime runtime;
    Engine::EngineServices services(runtime, &input);
    RegisterComponents();

    int quits = 0;
    SceneObject* native = SceneObject::Create("NativeBackPress");
    native->AddComponent<GameClient::NativeBackPress>()->SetBackAction([&quits] { ++quits; });
    SceneObject* root = SceneObject::Create("ModMenu", Engine::TransformKind::Rect);
    root->AddComponent<Engine::Canvas>();
    auto* menu = root->AddComponent<TavUI::UIMod>();
    SceneObject* dialog = SceneObject::CreateTemplate("Dialog", Engine::TransformKind::Rect);
    SceneObject* close = SceneObject::Create("Btn_Close", Engine::TransformKind::Rect);
    close->SetParent(dialog, false);
    close->AddComponent<TavUI::MenuBackBtn>();
    const SceneObject* dimmer = TavUI::UIMod::GetPrefab("UI/AlphaBG");
    ASSERT_NE(dimmer, nullptr);
    // Home is the group that must survive; it keeps the page from becoming empty when both dialogs
    // are gone.
    menu->Cover(TavUI::UIStack::Templates{SceneObject::CreateTemplate("Home", Engine::TransformKind::Rect)},
                false, {});
    menu->Overlay(TavUI::UIStack::Templates{dimmer, dialog}, {});
    menu->Overlay(TavUI::UIStack::Templates{dimmer, dialog}, {});

    auto press = [&] {
      script.KeyPress(Engine::kBackKey);
      // A few frames after the key give the press time to be handled and the closed group time to
      // leave before the counts are read.
      runtime.RunFrames(3, 1.0F / 60.0F);
    };
    struct Step {
      int groupsAfter;
      int quitsAfter;
    };
    // Both dialogs' dimmers and close buttons hear every press.
    for (const Step step : {Step{2, 0}, Step{1, 0}, Step{1, 1}}) {
      // Three groups become 2, then 1, with no quit; the third press leaves the 1 and raises quits
      // to 1. Two dialogs closing on one press would show 1 in the first step.
      press();
      EXPECT_EQ(menu->Pages.back().size(), static_cast<std::size_t>(step.groupsAfter));
      EXPECT_EQ(quits, step.quitsAfter);
    }
    // script is declared after input and so is destroyed first; it has to be taken off before
    // that.
    input.RemoveSource(script);
  }
  Engine::Resources::UnloadAll();
  // Folder and platform are process-wide settings, so they are put back for the tests that run
  // after this one.
  Engine::Application::SetResourcesFolder({});
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
}

}  // namespace
}  // namespace App
