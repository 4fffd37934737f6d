#include "ui/stack/ui_stack.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/component_registry.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "ui/stack/testing/stack_recorder.h"

namespace {

using TavUI::UIArgs;
using TavUI::UIGroup;
using TavUI::UIStack;
using TavUI::Testing::gTrace;
using TavUI::Testing::Recorder;
using TavUI::Testing::Trace;

class ArgsDialog final : public Recorder {
  ENGINE_COMPONENT(ArgsDialog)
  UI_SHOW_ARGS(ArgsDialog)

  void OnUIShowArgs(int score, const std::string& playerName, Engine::SceneObject* go) {
    Note("ShowArgs " + std::to_string(score) + " " + playerName + " " +
         (go != nullptr ? go->Name() : "null"));
  }
};

// A stack on a canvas of order 0 and the templates the scripts open by label.
struct StackRig {
  Engine::Runtime runtime;
  Trace trace;
  Engine::SceneObject* root = nullptr;
  UIStack* stack = nullptr;
  std::map<std::string, Engine::SceneObject*> templates;
  UIGroup* home = nullptr;

  StackRig() {
    gTrace = &trace;
    root = Engine::SceneObject::Create("Stack", Engine::TransformKind::Rect);
    root->AddComponent<Engine::Canvas>();
    stack = root->AddComponent<UIStack>();
    for (const char* label : {"Home", "Bg", "Dlg", "Other", "Tip"}) {
      Engine::SceneObject* made = Engine::SceneObject::CreateTemplate(label, Engine::TransformKind::Rect);
      made->AddComponent<Recorder>()->label = label;
      templates[label] = made;
    }
    Engine::SceneObject* args = Engine::SceneObject::CreateTemplate("Args", Engine::TransformKind::Rect);
    args->AddComponent<ArgsDialog>()->label = "Args";
    templates["Args"] = args;
  }
  ~StackRig() { gTrace = nullptr; }

  UIStack::Templates Of(const std::vector<std::string>& labels) {
    UIStack::Templates found;
    for (const std::string& label : labels)
      found.push_back(templates.at(label));
    return found;
  }
  // The instances of the top page, bottom to top.
  std::vector<Engine::SceneObject*> TopInstances() const {
    std::vector<Engine::SceneObject*> found;
    for (const auto& group : stack->Pages.back())
      for (const TavUI::UIItem& item : group->items)
        found.push_back(item.Instance.Get());
    return found;
  }
  std::vector<int> TopOrders() const {
    std::vector<int> orders;
    for (Engine::SceneObject* instance : TopInstances())
      orders.push_back(instance->GetComponent<Engine::Canvas>()->SortingOrder());
    return orders;
  }
};

enum class Op { Cover, Overlay, Back, BackToHome, BackToTop };
struct Step {
  Op op;
  std::vector<std::string> labels = {};
};

void Play(StackRig& rig, const Step& step) {
  switch (step.op) {
    case Op::Cover: {
      UIGroup* group = rig.stack->Cover(rig.Of(step.labels), false, {});
      if (rig.home == nullptr) rig.home = group;
      break;
    }
    case Op::Overlay:
      rig.stack->Overlay(rig.Of(step.labels), {});
      break;
    case Op::Back:
      rig.stack->Back(true);
      break;
    case Op::BackToHome:
      rig.stack->BackTo(rig.home, true);
      break;
    case Op::BackToTop:
      rig.stack->BackTo(rig.stack->Pages.back().back().get(), true);
      break;
  }
}

struct Script {
  const char* name;
  std::vector<Step> setup;
  std::vector<Step> checked;
  Trace expected;  // the callbacks of the checked steps only
  std::size_t pagesAfter;
};

TEST(UIStackTraceTest, ScriptsSendTheExactCallbacks) {
  const std::vector<Script> scripts = {
      {"two overlays then back: only the group below the closed one resumes",
       {{Op::Cover, {"Home"}}, {Op::Overlay, {"Bg", "Dlg"}}},
       {{Op::Overlay, {"Tip"}}, {Op::Back}},
       {"Bg.Pause(overlay)", "Dlg.Pause(overlay)", "Tip.Spawned", "Tip.Show0", "Tip.Close", "Tip.Despawn",
        "Bg.Resume(overlay)", "Dlg.Resume(overlay)"},
       1},
      {"overlay on an empty stack makes the page",
       {},
       {{Op::Overlay, {"Bg", "Dlg"}}},
       {"Bg.Spawned", "Dlg.Spawned", "Bg.Show0", "Dlg.Show0"},
       1},
      {"cover over a page with a dialog, then back",
       {{Op::Cover, {"Home"}}, {Op::Overlay, {"Bg", "Dlg"}}},
       {{Op::Cover, {"Other"}}, {Op::Back}},
       {"Home.Pause(cover)", "Bg.Pause(cover)", "Dlg.Pause(cover)", "Other.Spawned", "Other.Show0",
        "Other.Close", "Other.Despawn", "Home.Resume(cover)", "Bg.Resume(cover)", "Dlg.Resume(cover)"},
       1},
      {"back of the last page tells nobody else",
       {{Op::Cover, {"Home"}}},
       {{Op::Back}},
       {"Home.Close", "Home.Despawn"},
       0},
      {"back-to the group on top sends nothing",
       {{Op::Cover, {"Home"}}, {Op::Overlay, {"Bg", "Dlg"}}},
       {{Op::BackToTop}},
       {},
       1},
      {"back-to home across a covered page with a dialog above home",
       {{Op::Cover, {"Home"}}, {Op::Overlay, {"Bg", "Dlg"}}, {Op::Cover, {"Other"}}, {Op::Overlay, {"Tip"}}},
       {{Op::BackToHome}},
       {"Tip.Close", "Tip.Despawn", "Other.Close", "Other.Despawn", "Bg.Close", "Dlg.Close", "Bg.Despawn",
        "Dlg.Despawn", "Home.Resume(cover)", "Home.Resume(overlay)"},
       1},
      {"back-to home across a covered page straight above home",
       {{Op::Cover, {"Home"}}, {Op::Cover, {"Other"}}},
       {{Op::BackToHome}},
       {"Other.Close", "Other.Despawn", "Home.Resume(cover)"},
       1},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    StackRig rig;
    for (const Step& step : script.setup)
      Play(rig, step);
    rig.trace.clear();
    for (const Step& step : script.checked)
      Play(rig, step);
    EXPECT_EQ(rig.trace, script.expected);
    EXPECT_EQ(rig.stack->Pages.size(), script.pagesAfter);
  }
}

TEST(UIStackTraceTest, ACoveredPageIsInactiveUntilUncovered) {
  StackRig rig;
  Play(rig, {Op::Cover, {"Home"}});
  Play(rig, {Op::Overlay, {"Bg", "Dlg"}});
  const std::vector<Engine::SceneObject*> below = rig.TopInstances();
  Play(rig, {Op::Cover, {"Other"}});
  for (Engine::SceneObject* instance : below)
    EXPECT_FALSE(instance->ActiveSelf()) << instance->Name();
  Play(rig, {Op::Back});
  for (Engine::SceneObject* instance : below)
    EXPECT_TRUE(instance->ActiveSelf()) << instance->Name();
  EXPECT_EQ(rig.TopOrders(), (std::vector<int>{0, 20, 40}));
}

TEST(UIStackTraceTest, BackOnAnEmptyStackLogsAndChangesNothing) {
  StackRig rig;
  Engine::LogCapture log;
  rig.stack->Back(true);
  rig.stack->BackTo(nullptr, true);
  EXPECT_TRUE(log.Contains("没有任何界面可以回退"));
  EXPECT_TRUE(log.Contains("fail"));
  EXPECT_TRUE(rig.stack->Pages.empty());
  EXPECT_TRUE(rig.trace.empty());
}

TEST(UIStackTraceTest, BackToAGroupOutsideTheStackEmptiesIt) {
  StackRig rig;
  Play(rig, {Op::Cover, {"Home"}});
  Play(rig, {Op::Overlay, {"Bg"}});
  const UIGroup stranger;
  rig.trace.clear();
  rig.stack->BackTo(&stranger, true);
  EXPECT_TRUE(rig.stack->Pages.empty());
  EXPECT_EQ(rig.trace, (Trace{"Bg.Close", "Bg.Despawn", "Home.Close", "Home.Despawn"}));
}

TEST(UIStackSortTest, VisibleInstancesClimbByTheOffset) {
  StackRig rig;
  Play(rig, {Op::Overlay, {"Bg", "Dlg"}});
  EXPECT_EQ(rig.TopOrders(), (std::vector<int>{0, 20}));
  Play(rig, {Op::Overlay, {"Bg", "Dlg"}});
  EXPECT_EQ(rig.TopOrders(), (std::vector<int>{0, 20, 40, 60}));
  for (Engine::SceneObject* instance : rig.TopInstances()) {
    EXPECT_TRUE(instance->GetComponent<Engine::Canvas>()->OverrideSorting());
    EXPECT_EQ(instance->Parent()->Name(), "Group");
  }

  // The first background hidden by hand takes no slot.
  rig.TopInstances()[0]->SetActive(false);
  rig.stack->UpdateCanvasOrder();
  const std::vector<Engine::SceneObject*> top = rig.TopInstances();
  EXPECT_EQ(top[1]->GetComponent<Engine::Canvas>()->SortingOrder(), 0);
  EXPECT_EQ(top[2]->GetComponent<Engine::Canvas>()->SortingOrder(), 20);
  EXPECT_EQ(top[3]->GetComponent<Engine::Canvas>()->SortingOrder(), 40);
}

TEST(UIStackSortTest, BackToTheGroupOnTopOnlyReSorts) {
  StackRig rig;
  Play(rig, {Op::Cover, {"Home"}});
  Play(rig, {Op::Overlay, {"Bg", "Dlg"}});
  rig.TopInstances()[2]->GetComponent<Engine::Canvas>()->SetSortingOrder(5);
  rig.trace.clear();
  Play(rig, {Op::BackToTop});
  EXPECT_EQ(rig.TopOrders(), (std::vector<int>{0, 20, 40}));
  EXPECT_TRUE(rig.trace.empty());
}

TEST(UIStackSortTest, OrdersStartAtTheStackCanvasOrder) {
  StackRig rig;
  rig.root->GetComponent<Engine::Canvas>()->SetSortingOrder(100);
  Play(rig, {Op::Overlay, {"Bg", "Dlg"}});
  EXPECT_EQ(rig.TopOrders(), (std::vector<int>{100, 120}));
}

TEST(UIPoolTest, ReleasedInstancesAreReusedInReleaseOrder) {
  StackRig rig;
  const Engine::SceneObject& tip = *rig.templates.at("Tip");
  Engine::SceneObject* first = rig.stack->Spawn(tip);
  Engine::SceneObject* second = rig.stack->Spawn(tip);
  ASSERT_NE(first, second);
  rig.stack->Despawn(first, false);
  rig.stack->Despawn(second, false);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->Parent(), rig.root);

  EXPECT_EQ(rig.stack->Spawn(tip), first);
  EXPECT_EQ(rig.stack->Spawn(tip), second);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(rig.trace, (Trace{"Tip.Spawned", "Tip.Spawned", "Tip.Despawn", "Tip.Despawn", "Tip.Spawned",
                              "Tip.Spawned"}));
}

TEST(UIPoolTest, AReleasedInstanceDestroyedBehindThePoolIsSkipped) {
  StackRig rig;
  const Engine::SceneObject& tip = *rig.templates.at("Tip");
  Engine::SceneObject* lost = rig.stack->Spawn(tip);
  rig.stack->Despawn(lost, false);
  Engine::DestroyImmediate(lost);
  Engine::LogCapture log;
  Engine::SceneObject* fresh = rig.stack->Spawn(tip);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->ActiveSelf());
  EXPECT_TRUE(log.Contains("生成物体:Tip时出错"));
  EXPECT_TRUE(rig.stack->ListOf(tip)->despawned.empty());
}

TEST(UIPoolTest, AnUnknownInstanceIsIgnored) {
  StackRig rig;
  Engine::SceneObject* stranger = Engine::SceneObject::Create("Stranger");
  rig.stack->Despawn(stranger, true);
  rig.stack->Despawn(nullptr, true);
  rig.runtime.Step(0.016f);
  EXPECT_TRUE(stranger->GetHandle());
}

TEST(UIShowArgsTest, TypedArgumentsFollowOnUIShow) {
  StackRig rig;
  UIGroup* group = rig.stack->Overlay(rig.Of({"Bg", "Args"}), {12, std::string("Bob"), rig.root});
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(rig.trace,
            (Trace{"Bg.Spawned", "Args.Spawned", "Bg.Show3", "Args.Show3", "Args.ShowArgs 12 Bob Stack"}));
}

TEST(UIShowArgsTest, MismatchedArgumentsThrowToTheCaller) {
  const std::vector<std::pair<const char*, UIArgs>> cases = {
      {"too few", {12}},
      {"none", {}},
      {"too many", {12, std::string("Bob"), nullptr, 1}},
      {"a text where a number goes", {std::string("12"), std::string("Bob"), nullptr}},
      {"a C string where a std::string goes", {12, "Bob", static_cast<Engine::SceneObject*>(nullptr)}},
  };
  for (const auto& [name, args] : cases) {
    SCOPED_TRACE(name);
    StackRig rig;
    EXPECT_THROW(rig.stack->Overlay(rig.Of({"Args"}), args), std::invalid_argument);
  }
}

TEST(UIStackSoakTest, OverlayAndBackRoundsLeaveTheObjectCount) {
  for (const bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroying" : "pooling");
    StackRig rig;
    gTrace = nullptr;
    Play(rig, {Op::Cover, {"Home"}});
    rig.stack->Overlay(rig.Of({"Bg", "Dlg"}), {});
    rig.stack->Back(destroy);
    rig.runtime.Step(0.016f);
    const std::size_t count = rig.runtime.ObjectCount();
    for (int round = 0; round < 1000; ++round) {
      rig.stack->Overlay(rig.Of({"Bg", "Dlg"}), {});
      rig.stack->Back(destroy);
    }
    rig.runtime.Step(0.016f);
    EXPECT_EQ(rig.runtime.ObjectCount(), count);
    EXPECT_EQ(rig.stack->ListOf(*rig.templates.at("Bg"))->despawned.size(), destroy ? 0u : 1u);
    EXPECT_EQ(rig.stack->Pages.back().size(), 1u);
  }
}

}  // namespace
