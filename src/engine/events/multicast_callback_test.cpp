/*
 * Checks how Callback compares and what an empty one does when called, then how MulticastCallback
 * adds, removes and invokes its listeners. Listeners append strings to a vector named calls, so a
 * single comparison shows who ran, with which argument and in which order. Bound methods reach
 * that vector through a pointer in the Listener struct, lambdas through their capture, and the
 * free function through the global freeCalls.
 */
#include "engine/events/multicast_callback.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"

namespace Engine {
namespace {

// Holds a plain pointer to the vector, which has to outlive every call made through a bound
// Listener.
struct Listener {
  std::string name;
  std::vector<std::string>* calls;
  void Hear(int value) { calls->push_back(name + std::to_string(value)); }
  void Other(int value) { calls->push_back(name + "other" + std::to_string(value)); }
  int Peek(int value) const { return value + 1; }
};

// A free function has no object or capture to carry the vector, so FreeHear finds it here. It
// dereferences the pointer unchecked: comparing FreeHear callbacks is fine while this is null,
// invoking one is not.
std::vector<std::string>* freeCalls = nullptr;
void FreeHear(int value) {
  freeCalls->push_back("free" + std::to_string(value));
}

using IntCallback = Callback<void(int)>;

TEST(CallbackTest, IdentityFollowsOwnerAndMethod) {
  std::vector<std::string> calls;
  Listener a{"a", &calls};
  Listener b{"b", &calls};
  EXPECT_EQ(IntCallback::Bind(&a, &Listener::Hear), IntCallback::Bind(&a, &Listener::Hear));
  EXPECT_NE(IntCallback::Bind(&a, &Listener::Hear), IntCallback::Bind(&b, &Listener::Hear));
  EXPECT_NE(IntCallback::Bind(&a, &Listener::Hear), IntCallback::Bind(&a, &Listener::Other));
  EXPECT_EQ(IntCallback::FromFunction(&FreeHear), IntCallback::FromFunction(&FreeHear));
  EXPECT_EQ(IntCallback::Bind(&a, &Listener::Hear).Owner(), &a);

  // A copy keeps the identity of its source, but wrapping the same lambda a second time gives a
  // new one. Code that wants to remove a lambda therefore keeps its token or the Callback itself.
  const auto lambda = [](int) {};
  const IntCallback first = IntCallback::From(lambda);
  const IntCallback copy = first;
  EXPECT_EQ(first, copy);
  EXPECT_NE(first, IntCallback::From(lambda));
  EXPECT_EQ(IntCallback(), IntCallback());
  EXPECT_NE(IntCallback(), first);

  const Listener constListener{"c", &calls};
  EXPECT_EQ((Callback<int(int)>::Bind(&constListener, &Listener::Peek))(1), 2);
  EXPECT_EQ(Callback<int(int)>()(1), 0);  // empty: does nothing, value-initialised result
}

TEST(MulticastCallbackTest, RemoveTakesTheLastMatchingListenerFirst) {
  std::vector<std::string> calls;
  Listener a{"a", &calls};
  Listener b{"b", &calls};
  MulticastCallback<void(int)> event;
  EXPECT_TRUE(event.Empty());
  event.Add(IntCallback::Bind(&a, &Listener::Hear));
  event.Add(IntCallback::Bind(&b, &Listener::Hear));
  event.Add(IntCallback::Bind(&a, &Listener::Hear));

  // The list is a, b, a. Taking the last a leaves a, b; taking the first would leave b, a and
  // record b1 before a1.
  EXPECT_TRUE(event.Remove(IntCallback::Bind(&a, &Listener::Hear)));
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));

  // This takes the remaining a, so the next call finds no match and answers false, leaving b
  // alone.
  EXPECT_TRUE(event.Remove(IntCallback::Bind(&a, &Listener::Hear)));
  EXPECT_FALSE(event.Remove(IntCallback::Bind(&a, &Listener::Hear)));
  EXPECT_FALSE(event.Contains(IntCallback::Bind(&a, &Listener::Hear)));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(MulticastCallbackTest, LambdasAreRemovedByTheirToken) {
  std::vector<std::string> calls;
  MulticastCallback<void(int)> event;
  const CallbackToken first = event.Add([&](int v) { calls.push_back("x" + std::to_string(v)); });
  event.Add([&](int v) { calls.push_back("y" + std::to_string(v)); });
  EXPECT_NE(first, 0u);
  EXPECT_EQ(event.Add(IntCallback()), 0u);  // empty listeners are not added
  EXPECT_TRUE(event.Remove(first));
  EXPECT_FALSE(event.Remove(first));
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"y2"}));
}

TEST(MulticastCallbackTest, ChangesDuringInvokeApplyFromTheNextInvoke) {
  std::vector<std::string> calls;
  MulticastCallback<void(int)> event;
  // Declared ahead of the first listener, which captures it by reference and reads it only when
  // invoked, after the real token has been stored.
  CallbackToken second = 0;
  event.Add([&](int v) {
    calls.push_back("first" + std::to_string(v));
    event.Remove(second);  // removed now, but still in this invoke's snapshot
    event.Add([&](int w) { calls.push_back("added" + std::to_string(w)); });
  });
  second = event.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });

  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"}));
  calls.clear();
  // The first listener adds one more entry here, but the snapshot holds only the one added during
  // the previous invoke, so added2 appears once. Its Remove call now finds no entry and changes
  // nothing.
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first2", "added2"}));
}

TEST(MulticastCallbackTest, ThrowingListenerIsLoggedAndOthersStillRun) {
  LogCapture log;
  std::vector<std::string> calls;
  freeCalls = &calls;
  MulticastCallback<void(int)> event;
  event.Add([](int) { throw std::runtime_error("listener broke"); });
  event.Add(IntCallback::FromFunction(&FreeHear));
  event.Invoke(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"free3"}));
  EXPECT_TRUE(log.Contains("listener broke"));
  // The vector ends with this test, so the global must not keep pointing at it.
  freeCalls = nullptr;
}

TEST(MulticastCallbackTest, OneShotListenerRunsOnce) {
  int oneShot = 0;
  int always = 0;
  MulticastCallback<void()> event;
  // Invoke erases this entry before calling it, and the snapshot's copy is what runs.
  event.Add([&] { ++oneShot; }, true);
  event.Add([&] { ++always; });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(oneShot, 1);
  EXPECT_EQ(always, 2);
  EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace Engine
