/*
 * Tests the event bus at two levels. The EventModuleTest cases drive an EventModule directly,
 * without a client, and record calls by name to check order, removal, changes during a trigger and
 * throwing listeners. The last test goes through ClientEvent itself, before, during and after the
 * life of a real client.
 */
#include "client/client_event.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/client.h"
#include "client/client_module_factories.h"
#include "client/event_module.h"
#include "client/testing/client_test_world.h"
#include "engine/log.h"

namespace GameClient::Testing {
namespace {

// Only the differences are compared, because events made earlier in the process may already have
// taken the first ids.
TEST(ClientEventIds, AreSequentialInTheOrderEventsAreMade) {
  const ClientEvent first;
  const ClientEvent second;
  const ClientEvent third;
  EXPECT_EQ(second.ID(), first.ID() + 1);
  EXPECT_EQ(third.ID(), second.ID() + 1);
  EXPECT_GT(first.ID(), 0);
}

class EventModuleTest : public testing::Test {
 protected:
  // The listener holds this and writes to calls_, so it must not be triggered after the fixture is
  // gone.
  EventListener Note(std::string name) {
    return [this, name](const ClientEvent&, const EventArgs&) { calls_.push_back(name); };
  }

  EventModule events_;
  ClientEvent event_;
  ClientEvent other_;
  std::vector<std::string> calls_;
};

TEST_F(EventModuleTest, ListenersRunInRegistrationOrderWithTheEventAndItsArguments) {
  events_.Register(event_, Note("a"));
  events_.Register(event_, Note("b"));
  events_.Register(other_, Note("other"));
  int seenId = 0;
  int seenAmount = 0;
  events_.Register(event_, [&](const ClientEvent& event, const EventArgs& args) {
    seenId = event.ID();
    // any_cast needs the exact stored type; the literal 15 is stored as an int, so asking for a
    // long would throw.
    seenAmount = std::any_cast<int>(args.at(2));
  });

  events_.Trigger(event_, {1, 10, 15});
  EXPECT_EQ(calls_, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(seenId, event_.ID());
  EXPECT_EQ(seenAmount, 15);
}

// Both registrations carry the same name, which shows that Remove goes by id: one "twice" is left
// to run. The size of 1 after RemoveAll means the second trigger added nothing.
TEST_F(EventModuleTest, RemoveTakesOutOneRegistrationAndRemoveAllEmptiesTheEvent) {
  const ListenerId first = events_.Register(event_, Note("twice"));
  events_.Register(event_, Note("twice"));
  events_.Remove(event_, first);
  events_.Remove(event_, 999);  // never registered
  events_.Trigger(event_, {});
  EXPECT_EQ(calls_, std::vector<std::string>{"twice"});

  events_.RemoveAll(event_);
  events_.Trigger(event_, {});
  EXPECT_EQ(calls_.size(), 1u);
  events_.Register(event_, Note("new"));
  events_.Trigger(event_, {});
  EXPECT_EQ(calls_.back(), "new");
}

// The first listener removes "second" and adds "added" while the trigger is running, yet that
// round still calls "second" and not "added". In the next round the first listener adds another
// "added", which again has to wait, so the name appears once.
TEST_F(EventModuleTest, ATriggerRunsTheListenersItFoundWhateverTheyChange) {
  ListenerId second = 0;
  events_.Register(event_, [&](const ClientEvent&, const EventArgs&) {
    calls_.push_back("first");
    events_.Remove(event_, second);
    events_.Register(event_, Note("added"));
  });
  // Captured by reference above, so the first listener sees the id assigned here; it only has to
  // be set before the trigger.
  second = events_.Register(event_, Note("second"));

  events_.Trigger(event_, {});
  EXPECT_EQ(calls_, (std::vector<std::string>{"first", "second"}));
  calls_.clear();
  events_.Trigger(event_, {});
  EXPECT_EQ(calls_, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventModuleTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  Engine::LogCapture log;
  events_.Register(event_,
                   [](const ClientEvent&, const EventArgs&) { throw std::runtime_error("listener broke"); });
  // Registered after the throwing listener, so it runs only if the trigger carries on past the
  // exception.
  events_.Register(event_, Note("after"));
  EXPECT_NO_THROW(events_.Trigger(event_, {}));
  EXPECT_EQ(calls_, std::vector<std::string>{"after"});
  EXPECT_TRUE(log.Contains("listener broke"));
}

class ClientEventThroughClientTest : public ClientTestWorld {};

TEST_F(ClientEventThroughClientTest, GoesThroughTheClientsEventModuleAndDoesNothingWithoutOne) {
  const ClientEvent event;
  int calls = 0;
  // No client exists yet, so the answer is 0 and the listener is not kept: it does not run later,
  // once there is a client.
  EXPECT_EQ(event.Register([&](const ClientEvent&, const EventArgs&) { ++calls; }), 0u);
  event.Trigger();
  EXPECT_EQ(calls, 0);

  Client* client = Client::Create(ClientModuleFactories::Defaults());
  // Init makes the modules before it returns, so the event module can be used at once, although
  // the rest of the start-up runs later as a routine.
  client->Init();
  ASSERT_NE(client->Event(), nullptr);
  const ListenerId id = event.Register([&](const ClientEvent&, const EventArgs&) { ++calls; });
  EXPECT_NE(id, 0u);
  event.Trigger();
  event.Remove(id);
  event.Trigger();
  // Only the trigger between Register and Remove reached the listener.
  EXPECT_EQ(calls, 1);

  // The client's end takes its listeners with it.
  event.Register([&](const ClientEvent&, const EventArgs&) { ++calls; });
  // Takes effect at once, whereas Client::Destroy waits for the end of the frame; the trigger on
  // the next line must already find no client.
  Engine::DestroyImmediate(&client->GetSceneObject());
  event.Trigger();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace GameClient::Testing
