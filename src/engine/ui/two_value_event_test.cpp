// The two-value event: which value each kind of call receives, the listeners, the refusals, and
// calls read from a template file that follow Instantiate to the copy.

#include "engine/ui/two_value_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/component_registry.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// Stands in for the object an event calls. Each method appends one line to calls, so a test can
// check in a single comparison which calls ran, in what order and with which value.
class TabRecorder : public Behaviour {
  ENGINE_COMPONENT(TabRecorder)

 public:
  static void Describe(ComponentDescriptor<TabRecorder>& d) {
    // These strings are the names that AddCall and a template's "method" look up. A name that
    // isn't described here, like "Missing" in the first test, is refused as not registered.
    d.Method("Active", &TabRecorder::Active)
        .Method("Page", &TabRecorder::Page)
        .Method("Refresh", &TabRecorder::Refresh)
        .Method("Count", &TabRecorder::Count)
        .Method("Fail", &TabRecorder::Fail);
  }
  void Active(bool on) { calls.push_back(on ? "active on" : "active off"); }
  void Page(std::string name) { calls.push_back("page " + name); }
  void Refresh() { calls.push_back("refresh"); }
  void Count(int n) { calls.push_back("count " + std::to_string(n)); }
  // Throws before recording anything, so it leaves no line in calls; its only trace is the message
  // in the log.
  void Fail() { throw std::runtime_error("tab failed"); }
  std::vector<std::string> calls;
};

// A tab whose change event a template fills in.
class TabLike : public Behaviour {
  ENGINE_COMPONENT(TabLike)

 public:
  static void Describe(ComponentDescriptor<TabLike>& d) {
    // The template's "fields" object uses this same name as its key, so the two have to change
    // together.
    d.Field("onActiveChange", &TabLike::onActiveChange);
  }
  TwoValueEvent<bool, std::string> onActiveChange;
};

class TwoValueEventTest : public ::testing::Test {
 protected:
  // The template test names both classes by string, so they have to be registered before it loads
  // its file. SetUp runs before each test, so the same types are registered more than once in a
  // run.
  void SetUp() override {
    ComponentRegistry::Global().Register<TabRecorder>();
    ComponentRegistry::Global().Register<TabLike>();
  }

  Runtime runtime;
  LogCapture log;
};

TEST_F(TwoValueEventTest, EachCallGetsTheValueItsMethodTakesAndListenersGetBoth) {
  auto* recorder = runtime.CreateObject("Recorder")->AddComponent<TabRecorder>();
  TwoValueEvent<bool, std::string> event;
  struct Case {
    const char* method;
    std::optional<EventArgument> argument;
    bool accepted;
    const char* error;  // part of the refusal's reason
  };
  // The order of the rows matters: accepted calls run in the order they were added, and the
  // expected lists below follow it.
  const Case cases[] = {
      {"Active", std::nullopt, true, ""},  // the bool
      {"Page", std::nullopt, true, ""},    // the string
      {"Refresh", std::nullopt, true, ""},
      {"Active", EventArgument(false), true, ""},               // a constant wins over the values
      {"Page", EventArgument(std::string("fixed")), true, ""},  // likewise for the string
      {"Fail", std::nullopt, true, ""},  // contained when it throws: the calls after it still run
      {"Count", EventArgument(7), true, ""},
      {"Count", std::nullopt, false, "Count takes an int but the event gives a bool and a string"},
      {"Active", EventArgument(std::string("x")), false, "Active takes a bool, the call gives a string"},
      {"Missing", std::nullopt, false, "not registered"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(event.AddCall(*recorder, c.method, c.argument, error), c.accepted) << c.method;
    // For accepted rows c.error is empty and find returns 0, so this passes whatever error holds;
    // only the refused rows really check the text.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.method << ": " << error;
  }
  std::vector<std::string> heard;
  const int id = event.AddListener(
      [&](const bool& on, const std::string& name) { heard.push_back((on ? "on " : "off ") + name); });

  event.Invoke(true, "Shop");
  // Seven calls were accepted but six lines appear, because Fail throws without recording. "count
  // 7" comes from the call added after it, and the three refused rows leave nothing behind.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"active on", "page Shop", "refresh", "active off",
                                                       "page fixed", "count 7"}));
  EXPECT_TRUE(log.Contains("tab failed"));
  EXPECT_EQ(heard, (std::vector<std::string>{"on Shop"}));

  // Empties the recorder so that the second Invoke is compared on its own.
  recorder->calls.clear();
  event.RemoveListener(id);
  event.Invoke(false, "Bag");
  // With false and "Bag" the first two lines follow the new values, while "active off", "page
  // fixed" and "count 7" come from constants and stay as they were.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"active off", "page Bag", "refresh", "active off",
                                                       "page fixed", "count 7"}));
  // Still one entry from the first Invoke, so the removed listener didn't hear "Bag".
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TwoValueEventTest, CallsReadFromATemplateFileTargetTheCopy) {
  TestResourceFolder folder;
  // "rec" is an id inside the template, and each call's "ref" points at it. The last call gives
  // Count no "arg", and neither a bool nor a string fits its int, so this is the one entry meant
  // to be skipped.
  folder.Write("UI/Tab.json", R"({"template": {"name": "Tab", "components": [
      {"class": "TabRecorder", "id": "rec"},
      {"class": "TabLike", "fields": {"onActiveChange": [
        {"target": {"ref": "rec"}, "method": "Active"},
        {"target": {"ref": "rec"}, "method": "Page"},
        {"target": {"ref": "rec"}, "method": "Active", "arg": false},
        {"target": {"ref": "rec"}, "method": "Count"}]}}]}})");
  // Loading alone has to produce the warning checked below, since nothing has been instantiated
  // yet.
  const SceneObject* tab = Resources::Load<SceneObject>("UI/Tab");
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(
      log.Contains("Count takes an int but the event gives a bool and a string and the call has no \"arg\"; "
                   "the call is skipped"));

  SceneObject* copy = runtime.Instantiate(*tab);
  auto* event = &copy->GetComponent<TabLike>()->onActiveChange;
  // Four calls are listed in the file and three are left, so a bad entry costs only itself and not
  // the whole event.
  ASSERT_EQ(event->Calls().Calls().size(), 3u);
  std::vector<std::string> heard;
  event->AddListener([&](const bool&, const std::string& name) { heard.push_back(name); });
  event->Invoke(true, "Friends");

  // "active on" takes the event's true, while the last "active off" comes from the constant false
  // in the file.
  EXPECT_EQ(copy->GetComponent<TabRecorder>()->calls,
            (std::vector<std::string>{"active on", "page Friends", "active off"}));
  EXPECT_TRUE(tab->GetComponent<TabRecorder>()->calls.empty()) << "the template's recorder is not called";
  EXPECT_EQ(heard, (std::vector<std::string>{"Friends"}));

  // A second copy gets the calls but not the first copy's listener.
  copy->GetComponent<TabRecorder>()->calls.clear();
  // Copies the first copy, not the template, because that is the object whose event has a listener
  // to leave behind.
  SceneObject* second = runtime.Instantiate(*copy);
  EXPECT_EQ(second->GetComponent<TabLike>()->onActiveChange.ListenerCount(), 0u);
  second->GetComponent<TabLike>()->onActiveChange.Invoke(false, "Mail");
  // Both "active off" lines are expected: the first is the value false, the last is the constant.
  // The lines land on the second copy's own recorder, so its calls were pointed at it.
  EXPECT_EQ(second->GetComponent<TabRecorder>()->calls,
            (std::vector<std::string>{"active off", "page Mail", "active off"}));
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace Engine
