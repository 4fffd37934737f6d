#include "ui/stack/ui_mod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "ui/stack/testing/stack_recorder.h"

namespace {

using TavUI::UIGroup;
using TavUI::Testing::Recorder;
using TavUI::Testing::Trace;

class MenuMod final : public TavUI::UIModOf<MenuMod> {
  ENGINE_COMPONENT(MenuMod)
};

// A mod over a resources folder holding "UI/Plain", with a recording home page already covered.
struct ModRig {
  Engine::Runtime runtime;
  Engine::TestResourceFolder resources;
  Trace trace;
  TavUI::UIMod* mod = nullptr;
  UIGroup* home = nullptr;

  ModRig() {
    TavUI::Testing::gTrace = &trace;
    resources.Write("UI/Plain.json", R"({"template": {"name": "Plain"}})");
    Engine::SceneObject* root = Engine::SceneObject::Create("ModMenu", Engine::TransformKind::Rect);
    root->AddComponent<Engine::Canvas>();
    mod = root->AddComponent<TavUI::UIMod>();
    Engine::SceneObject* page = Engine::SceneObject::CreateTemplate("Home", Engine::TransformKind::Rect);
    page->AddComponent<Recorder>()->label = "Home";
    home = mod->Cover(TavUI::UIStack::Templates{page}, false, {});
    trace.clear();
  }
  ~ModRig() { TavUI::Testing::gTrace = nullptr; }
};

TEST(UIModTest, OpensTemplatesByPath) {
  ModRig rig;
  ASSERT_NE(TavUI::UIMod::GetPrefab("UI/Plain"), nullptr);
  UIGroup* dialog = rig.mod->Overlay(std::vector<std::string>{"UI/Plain", "UI/Plain"}, {});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->items.size(), 2u);
  EXPECT_EQ(rig.trace, (Trace{"Home.Pause(overlay)"}));

  Engine::SceneObject* spawned = rig.mod->Spawn("UI/Plain");
  ASSERT_NE(spawned, nullptr);
  EXPECT_TRUE(spawned->ActiveSelf());
  EXPECT_EQ(rig.mod->Pages.back().size(), 2u) << "Spawn opens no group";
}

// A missing name used to push a page or pause the top group before failing, so the next Back
// closed an empty page.
TEST(UIModTest, ANameWithoutATemplateChangesNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> names;
    bool cover;
  };
  const std::vector<Case> cases = {
      {"overlay, missing first", {"UI/NoSuchDim", "UI/Plain"}, false},
      {"overlay, missing after a good one", {"UI/Plain", "UI/NoSuchDialog"}, false},
      {"cover, missing", {"UI/NoSuchPage"}, true},
      {"cover, missing after a good one", {"UI/Plain", "UI/NoSuchPage"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModRig rig;
    Engine::LogCapture log;
    UIGroup* opened = c.cover ? rig.mod->Cover(c.names, false, {}) : rig.mod->Overlay(c.names, {});
    EXPECT_EQ(opened, nullptr);
    EXPECT_TRUE(log.Contains("no template '" + c.names.back() + "'") ||
                log.Contains("no template '" + c.names.front() + "'"));
    EXPECT_TRUE(rig.trace.empty()) << "no callback before the names are resolved";
    ASSERT_EQ(rig.mod->Pages.size(), 1u);
    EXPECT_EQ(rig.mod->Pages.back().size(), 1u);
    EXPECT_EQ(rig.mod->GetSceneObject().ChildCount(), 1) << "no instance spawned";

    rig.mod->Back(true);
    EXPECT_EQ(rig.trace, (Trace{"Home.Close", "Home.Despawn"}));
    EXPECT_TRUE(rig.mod->Pages.empty());
  }
}

TEST(UIModTest, SpawnOfAMissingNameLogsAndAnswersNull) {
  ModRig rig;
  Engine::LogCapture log;
  EXPECT_EQ(rig.mod->Spawn("UI/NoSuchTip"), nullptr);
  EXPECT_TRUE(log.Contains("no template 'UI/NoSuchTip'"));
}

// Destroying a stale stack after its successor woke used to leave Ins null.
TEST(UIModOfTest, InsIsClearedOnlyByTheStackItHolds) {
  Engine::Runtime runtime;
  Engine::SceneObject* stale = Engine::SceneObject::Create("OldMenu", Engine::TransformKind::Rect);
  MenuMod* old = stale->AddComponent<MenuMod>();
  EXPECT_EQ(MenuMod::Ins(), old);
  Engine::SceneObject* fresh = Engine::SceneObject::Create("NewMenu", Engine::TransformKind::Rect);
  MenuMod* current = fresh->AddComponent<MenuMod>();
  EXPECT_EQ(MenuMod::Ins(), current);

  Engine::DestroyImmediate(stale);
  EXPECT_EQ(MenuMod::Ins(), current);
  Engine::DestroyImmediate(fresh);
  EXPECT_EQ(MenuMod::Ins(), nullptr);
}

}  // namespace
