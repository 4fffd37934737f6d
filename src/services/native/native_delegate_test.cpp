/*
 * Drives a registry through real frames of a runtime and checks what its handlers received.
 * Handlers made by Note append "tag=json" to got_, so one vector shows which of them ran, with
 * what and in which order. Queued answers need a Step of the runtime before they show up there.
 * Log lines are checked through a LogCapture, created before the step that should write them.
 */
#include "services/native/native_delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"

namespace GameClient {
namespace {

using JObjectPtr = NativeDelegate::JObjectPtr;

// A registry delivering in the frames of its own runtime; handlers note what they got.
class NativeDelegateTest : public testing::Test {
 protected:
  // The member initialisers have run by now, so registry_ is already owned by a shared_ptr, as
  // AttachTo requires.
  NativeDelegateTest() { registry_->AttachTo(runtime_); }

  NativeDelegate::Handler Note(std::string tag) {
    return [this, tag](const JObjectPtr& answer) {
      got_.push_back(tag + "=" + (answer ? answer->ToString() : "null"));
    };
  }

  // Declared before registry_, so it is destroyed after it.
  Engine::Runtime runtime_;
  std::shared_ptr<NativeDelegate> registry_ = std::make_shared<NativeDelegate>();
  std::vector<std::string> got_;
};

TEST_F(NativeDelegateTest, HandsOutIdsInCallOrderAndMinusOneForNone) {
  const int first = registry_->WrapCallback(Note("a"));
  const int second = registry_->WrapCallback(Note("b"));
  EXPECT_GT(first, 0);
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(registry_->WrapCallback(nullptr), -1);
  EXPECT_EQ(registry_->WaitingCount(), 2u);
  // Another registry (a rebuilt client's) goes on counting.
  NativeDelegate rebuilt;
  // The id directly after second also shows that the empty handler used up no number. This
  // registry may live on the stack because it is never attached to a runtime.
  EXPECT_EQ(rebuilt.WrapCallback(Note("c")), second + 1);
}

TEST_F(NativeDelegateTest, AnAnswerRunsItsHandlerInTheNextFrame) {
  const int betweenFrames = registry_->WrapCallback(Note("between"));
  const int duringFrame = registry_->WrapCallback(Note("during"));
  registry_->OnCallback(betweenFrames, R"({"Status":true})");
  int answeredInFrame = 0;
  // Runs in the Update phase, after the Input phase of the same frame has emptied the queue. The
  // answer queued here in frame 1 is therefore delivered in frame 2, and the second condition
  // notes the first frame whose Update sees both answers.
  runtime_.AddSystem(Engine::FramePhase::Update, [&] {
    if (runtime_.TimeValues().frameCount == 1) registry_->OnCallback(duringFrame, "{}");
    if (got_.size() == 2 && answeredInFrame == 0)
      answeredInFrame = static_cast<int>(runtime_.TimeValues().frameCount);
  });
  EXPECT_TRUE(got_.empty());
  runtime_.Step(0.016f);
  EXPECT_EQ(got_, (std::vector<std::string>{R"(between={"Status":true})"}));
  runtime_.Step(0.016f);
  EXPECT_EQ(got_, (std::vector<std::string>{R"(between={"Status":true})", "during={}"}));
  EXPECT_EQ(answeredInFrame, 2);
}

TEST_F(NativeDelegateTest, AnIdAnswersOnce) {
  const int id = registry_->WrapCallback(Note("a"));
  Engine::LogCapture log;
  registry_->OnCallback(id, R"({"n":1})");
  // Both answers sit in the queue for the same frame: the first takes the handler out, the second
  // finds none. The third, sent after that frame, is dropped in the same way.
  registry_->OnCallback(id, R"({"n":2})");
  runtime_.Step(0.016f);
  registry_->OnCallback(id, R"({"n":3})");
  runtime_.Step(0.016f);
  EXPECT_EQ(got_, (std::vector<std::string>{R"(a={"n":1})"}));
  EXPECT_FALSE(registry_->IsWaiting(id));
  EXPECT_TRUE(log.Contains("answer for callback id " + std::to_string(id) + " dropped"));
}

TEST_F(NativeDelegateTest, AnswersThatAreNoObjectArriveAsNull) {
  // Covers empty text, JSON values that are not objects, and broken JSON. The handler must still
  // run for each of them, since a caller waiting for an answer would otherwise hear nothing.
  for (const std::string content : {"", "null", "[1]", "\"ok\"", "{broken", "true"}) {
    got_.clear();
    registry_->OnCallback(registry_->WrapCallback(Note("a")), content);
    runtime_.Step(0.016f);
    EXPECT_EQ(got_, (std::vector<std::string>{"a=null"})) << content;
  }
}

TEST_F(NativeDelegateTest, UnknownIdsAreLoggedAndDropped) {
  Engine::LogCapture log;
  // -1 is what WrapCallback returns for an empty handler, so no entry can hold it. The other id is
  // assumed to lie far above what the counter reaches in a test run.
  registry_->OnCallback(-1, "{}");
  registry_->OnCallback(987654, "{}");
  runtime_.Step(0.016f);
  EXPECT_TRUE(got_.empty());
  EXPECT_TRUE(log.Contains("callback id 987654 dropped"));
}

TEST_F(NativeDelegateTest, AHandlerThatThrowsDoesNotStopTheOthers) {
  Engine::LogCapture log;
  // Queued first, so it throws before the "after" handler has had its turn.
  registry_->OnCallback(registry_->WrapCallback([](const JObjectPtr&) { throw std::runtime_error("boom"); }),
                        "{}");
  registry_->OnCallback(registry_->WrapCallback(Note("after")), "{}");
  runtime_.Step(0.016f);
  EXPECT_EQ(got_, (std::vector<std::string>{"after={}"}));
  EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(NativeDelegateTest, EventsOnTheMainThreadRunAtOnce) {
  // Kept in a variable because the same handler is needed again to remove the registration.
  const auto handler = NativeDelegate::EventHandler::From([this](const JObjectPtr& content) {
    got_.push_back("evt=" + (content ? content->ToString() : "null"));
  });
  registry_->RegisterEvent("IAP.Update", handler);
  registry_->OnEvent("IAP.Update", R"({"coins_1":"$1"})");
  registry_->OnEvent("Nobody.Listens", "{}");
  registry_->OnEvent("IAP.Update", "not json");
  // Two entries from three events: the one nobody listens to leaves no trace, and the text that is
  // not JSON arrives as null.
  EXPECT_EQ(got_, (std::vector<std::string>{R"(evt={"coins_1":"$1"})", "evt=null"}));
  EXPECT_TRUE(registry_->RemoveEvent("IAP.Update", handler));
  EXPECT_FALSE(registry_->RemoveEvent("IAP.Update", handler));
  EXPECT_FALSE(registry_->RemoveEvent("Nobody.Listens", handler));
  registry_->OnEvent("IAP.Update", "{}");
  // Still two, so the event sent after the removal reached no handler.
  EXPECT_EQ(got_.size(), 2u);
}

TEST_F(NativeDelegateTest, WhatOtherThreadsSendWaitsForTheNextFrameInOrder) {
  registry_->RegisterEvent("IAP.Result", NativeDelegate::EventHandler::From(
                                             [this](const JObjectPtr&) { got_.push_back("event"); }));
  const int id = registry_->WrapCallback(Note("answer"));
  std::thread native([&] {
    registry_->OnCallback(id, "{}");
    registry_->OnEvent("IAP.Result", "{}");
  });
  // Joining first makes sure both arrivals are queued and that no other thread is running while
  // got_ is read.
  native.join();
  EXPECT_TRUE(got_.empty()) << "nothing runs on the native side's thread";
  runtime_.Step(0.016f);
  EXPECT_EQ(got_, (std::vector<std::string>{"answer={}", "event"}));
}

TEST_F(NativeDelegateTest, TheFrameHookOutlivesNoRegistry) {
  const int id = registry_->WrapCallback(Note("a"));
  registry_->OnCallback(id, "{}");
  // Drops the only strong reference, as the frame system holds a weak one. The first step finds
  // the registry gone and removes the system; the second shows that frames go on without it.
  registry_.reset();
  runtime_.Step(0.016f);
  runtime_.Step(0.016f);
  EXPECT_TRUE(got_.empty());
}

}  // namespace
}  // namespace GameClient
