// The callback list with one-shot entries: what runs and what stays after each run, changes made
// by the entries while the list runs, entries that throw, the set-aside-and-merge pattern of an
// owner whose callbacks may touch it, and calls read from a template file.

#include "engine/templates/delegate_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/component_registry.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

class Finisher : public Behaviour {
  ENGINE_COMPONENT(Finisher)

 public:
  static void Describe(ComponentDescriptor<Finisher>& d) {
    d.Field("onFinished", &Finisher::onFinished)
        .Method("Close", &Finisher::Close)
        .Method("Say", &Finisher::Say)
        .Method("Fail", &Finisher::Fail);
  }
  void Close() { calls.push_back("close"); }
  void Say(std::string text) { calls.push_back("say " + text); }
  void Fail() {
    calls.push_back("fail");
    throw std::runtime_error("finish failed");
  }

  DelegateList onFinished;
  std::vector<std::string> calls;
};

class DelegateListTest : public ::testing::Test {
 protected:
  void SetUp() override { ComponentRegistry::Global().Register<Finisher>(); }

  // A code callback that records its name (and throws when asked to).
  Callback<void()> Named(const std::string& name, bool throws = false) {
    return Callback<void()>::From([this, name, throws] {
      heard.push_back(name);
      if (throws) throw std::runtime_error(name + " threw");
    });
  }
  // What a run of list hears, and what it hears on the run after.
  std::pair<std::vector<std::string>, std::vector<std::string>> TwoRuns(DelegateList& list) {
    heard.clear();
    list.Execute();
    std::vector<std::string> first = heard;
    heard.clear();
    list.Execute();
    return {first, heard};
  }

  Runtime runtime;
  LogCapture log;
  std::vector<std::string> heard;
};

TEST_F(DelegateListTest, OneShotEntriesRunOnceAndLeaveEvenWhenTheyThrow) {
  struct Entry {
    const char* name;
    bool oneShot;
    bool throws;
  };
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    std::vector<std::string> firstRun;
    std::vector<std::string> secondRun;
  };
  const Case cases[] = {
      {"no one-shot", {{"a", false, false}, {"b", false, false}}, {"a", "b"}, {"a", "b"}},
      {"all one-shot", {{"a", true, false}, {"b", true, false}}, {"a", "b"}, {}},
      {"mixed, order kept",
       {{"a", true, false}, {"b", false, false}, {"c", true, false}},
       {"a", "b", "c"},
       {"b"}},
      {"a throwing one-shot still leaves", {{"a", true, true}, {"b", false, false}}, {"a", "b"}, {"b"}},
      {"a throwing entry stays and runs again", {{"a", false, true}, {"b", true, false}}, {"a", "b"}, {"a"}},
  };
  for (const Case& c : cases) {
    DelegateList list;
    for (const Entry& entry : c.entries)
      list.Add(Named(entry.name, entry.throws), entry.oneShot);
    const auto [first, second] = TwoRuns(list);
    EXPECT_EQ(first, c.firstRun) << c.name;
    EXPECT_EQ(second, c.secondRun) << c.name;
  }
  EXPECT_TRUE(log.Contains("a threw"));
}

TEST_F(DelegateListTest, ChangesMadeWhileRunningApplyAtOnceOrNextTime) {
  DelegateList list;
  const Callback<void()> later = Named("later");
  // The first entry removes a later one (it must not run) and adds a new one (next run only).
  list.Add(Callback<void()>::From([&] {
             heard.push_back("first");
             list.Remove(later);
             list.Add(Named("added"));
           }),
           true);
  list.Add(later);
  // A one-shot entry that runs the list again inside itself is not run twice.
  list.Add(Callback<void()>::From([&] {
             heard.push_back("nested");
             list.Execute();
           }),
           true);
  list.Add(Named("last"));

  const auto [first, second] = TwoRuns(list);
  // The nested run sees only what is left: "last" and the "added" entry.
  EXPECT_EQ(first, (std::vector<std::string>{"first", "nested", "last", "added", "last"}));
  EXPECT_EQ(second, (std::vector<std::string>{"last", "added"}));
}

TEST_F(DelegateListTest, RemoveFindsTheSameCallbackOrCall) {
  Finisher* finisher = runtime.CreateObject("Finisher")->AddComponent<Finisher>();
  DelegateList list;
  std::string error;
  ASSERT_TRUE(list.AddCall(*finisher, "Say", EventArgument(std::string("hi")), false, error)) << error;
  ASSERT_TRUE(list.AddCall(*finisher, "Close", EventArgument(), true, error)) << error;
  EXPECT_FALSE(list.AddCall(*finisher, "Say", EventArgument(3), false, error));
  EXPECT_NE(error.find("Finisher.Say takes a string, the call gives an int"), std::string::npos) << error;
  const Callback<void()> code = Named("code");
  list.Add(code, true);
  list.Add(Callback<void()>());  // empty: ignored
  ASSERT_EQ(list.Size(), 3u);

  DelegateEntry otherText;
  otherText.call = PersistentCall{Handle<Component>(finisher), list.Entries()[0].call.method,
                                  EventArgument(std::string("bye"))};
  EXPECT_FALSE(list.Remove(otherText)) << "another argument is another call";
  otherText.call.argument = std::string("hi");
  otherText.oneShot = true;
  EXPECT_TRUE(list.Remove(otherText)) << "the mark does not count";
  EXPECT_FALSE(list.Remove(Named("code"))) << "a second From of a lambda is another callback";
  EXPECT_TRUE(list.Remove(code));
  ASSERT_EQ(list.Size(), 1u);
  list.Execute();
  EXPECT_EQ(finisher->calls, (std::vector<std::string>{"close"}));
  EXPECT_TRUE(list.Empty());
}

// An owner whose callbacks may add to or restart it sets the list aside, runs it, and puts what
// is left back behind anything added meanwhile, marks kept.
TEST_F(DelegateListTest, ASetAsideListMergesBackBehindNewEntries) {
  DelegateList onFinished;
  onFinished.Add(Named("keep"));
  onFinished.Add(Callback<void()>::From([&] {
                   heard.push_back("once");
                   onFinished.Add(Named("new"), true);
                 }),
                 true);
  onFinished.Add(Named("boom", true));
  const auto finish = [&] {
    DelegateList running = std::move(onFinished);
    onFinished = DelegateList();
    running.Execute();
    onFinished.Append(std::move(running));
    EXPECT_TRUE(running.Empty());
  };
  finish();
  EXPECT_EQ(heard, (std::vector<std::string>{"keep", "once", "boom"}));
  heard.clear();
  finish();
  EXPECT_EQ(heard, (std::vector<std::string>{"new", "keep", "boom"}));
  heard.clear();
  finish();
  EXPECT_EQ(heard, (std::vector<std::string>{"keep", "boom"}));
}

TEST_F(DelegateListTest, ATemplateFileMarksOneShotCallsAndCopiesKeepTheMarks) {
  TestResourceFolder folder;
  folder.Write("UI/Finish.json", R"({"template": {"name": "Finish", "components": [
      {"class": "Finisher", "id": "f", "fields": {"onFinished": [
        {"target": {"ref": "f"}, "method": "Close"},
        {"target": {"ref": "f"}, "method": "Say", "arg": "once", "oneShot": true},
        {"target": {"ref": "f"}, "method": "Fail", "oneShot": true},
        {"target": {"ref": "f"}, "method": "Say", "arg": "always", "oneShot": false},
        {"target": {"ref": "f"}, "method": "Close", "oneShot": "yes"}]}}]}})");
  const SceneObject* original = Resources::Load<SceneObject>("UI/Finish");
  ASSERT_NE(original, nullptr);
  EXPECT_TRUE(log.Contains("\"oneShot\" of 'Close' must be true or false; the call is skipped"));

  SceneObject* copy = runtime.Instantiate(*original);
  auto* finisher = copy->GetComponent<Finisher>();
  finisher->onFinished.Add(Named("code"));
  ASSERT_EQ(finisher->onFinished.Size(), 5u);
  std::vector<bool> marks;
  for (const DelegateEntry& entry : finisher->onFinished.Entries())
    marks.push_back(entry.oneShot);
  EXPECT_EQ(marks, (std::vector<bool>{false, true, true, false, false}));

  finisher->onFinished.Execute();
  EXPECT_EQ(finisher->calls, (std::vector<std::string>{"close", "say once", "fail", "say always"}));
  EXPECT_TRUE(log.Contains("finish failed"));
  EXPECT_TRUE(original->GetComponent<Finisher>()->calls.empty()) << "the copy's calls target the copy";
  finisher->calls.clear();
  finisher->onFinished.Execute();
  EXPECT_EQ(finisher->calls, (std::vector<std::string>{"close", "say always"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"code", "code"}));

  // A copy of the copy keeps the calls that are left, not the code callback.
  SceneObject* second = runtime.Instantiate(*copy);
  EXPECT_EQ(second->GetComponent<Finisher>()->onFinished.Size(), 2u);
}

TEST_F(DelegateListTest, AOneShotCallWhoseTargetIsGoneIsDropped) {
  Finisher* gone = runtime.CreateObject("Gone")->AddComponent<Finisher>();
  DelegateList list;
  std::string error;
  ASSERT_TRUE(list.AddCall(*gone, "Close", EventArgument(), true, error));
  ASSERT_TRUE(list.AddCall(*gone, "Close", EventArgument(), false, error));
  runtime.DestroyImmediate(&gone->GetSceneObject());
  list.Execute();
  ASSERT_EQ(list.Size(), 1u) << "a lasting call is skipped and kept, as in PersistentEvent";
  EXPECT_FALSE(list.Entries()[0].oneShot);
}

}  // namespace
}  // namespace Engine
