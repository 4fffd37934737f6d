#include "foundation/http/http_manager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/testing/local_http_server.h"
#include "engine/web/web_form.h"
#include "engine/web/web_request_pump.h"

namespace TavPlugin::Http {
namespace {

using namespace std::chrono_literals;

// Long enough never to be reached by a passing test, short enough that a failing one ends.
constexpr auto kBound = 10s;
constexpr std::size_t kDownloadSize = 512 << 10;

// The HTTP server of these tests. "/slow" answers only once Release is called (the destructor
// releases it), so a test decides when, if ever, it answers.
class LocalServer : public Engine::Testing::LocalHttpServer {
 public:
  LocalServer() : LocalHttpServer(AddRoutes) {}

 private:
  static void AddRoutes(httplib::Server& server, LocalHttpServer& gate) {
    server.Get("/text", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello", "text/plain");
    });
    server.Get("/download", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(kDownloadSize, 'x'), "application/octet-stream");
    });
    server.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
      std::string echo;
      for (const auto& [name, value] : request.params)
        echo += name + "=" + value + ";";
      response.set_content(echo, "text/plain");
    });
    server.Get("/slow", [&gate](const httplib::Request&, httplib::Response& response) {
      gate.WaitForRelease();
      response.set_content("late", "text/plain");
    });
  }
};

struct Answer {
  std::optional<std::string> error;
  std::string body;
  long status = 0;
  bool wasDone = false;
};

// What one request heard, in order: "done" for the response, "progress" for each progress call.
struct Record {
  std::vector<Answer> answers;
  std::vector<std::string> events;
  std::vector<float> progress;

  OnHttpResponse Response() {
    return [this](const std::optional<std::string>& error, Engine::WebRequest& www) {
      answers.push_back({error, www.Text(), www.ResponseCode(), www.IsDone()});
      events.emplace_back("done");
    };
  }
  OnProgress Progress() {
    return [this](float value) {
      progress.push_back(value);
      events.emplace_back("progress");
    };
  }
};

class HttpManagerTest : public testing::Test {
 protected:
  HttpManagerTest() {
    HttpManager::SetPump(&pump_);
    runtime_.AddSystem(Engine::FramePhase::Web, [this] { pump_.Pump(); });
  }
  ~HttpManagerTest() override { HttpManager::SetPump(nullptr); }

  // Runs frames until the condition holds, letting the transfers move meanwhile.
  bool RunUntil(const std::function<bool()>& condition, float dt = 0.01f) {
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      pump_.Wait(2ms);
      runtime_.Step(dt);
    }
    return true;
  }

  LocalServer server_;
  Engine::WebRequestPump pump_;  // outlives the runtime, which may answer requests on its way out
  Engine::Runtime runtime_;
};

TEST_F(HttpManagerTest, AnswersSuccessWithoutErrorAndHttpFailuresWithTheirText) {
  ASSERT_TRUE(server_.Running());
  struct Case {
    const char* path;
    std::optional<std::string> error;
    long status;
    const char* body;
  };
  const Case cases[] = {
      {"/text", std::nullopt, 200, "hello"},
      {"/missing", "HTTP/1.1 404 Not Found", 404, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Record record;
    HttpManager::SimpleGet(server_.Url(c.path), record.Response());
    ASSERT_TRUE(RunUntil([&] { return !record.answers.empty(); }));
    ASSERT_EQ(record.answers.size(), 1u);
    EXPECT_EQ(record.answers[0].error, c.error);
    EXPECT_EQ(record.answers[0].status, c.status);
    if (c.body != nullptr) {
      EXPECT_EQ(record.answers[0].body, c.body);
    }
  }
}

TEST_F(HttpManagerTest, PostsTheFormFields) {
  ASSERT_TRUE(server_.Running());
  Engine::WebForm form;
  form.AddField("app_id", "7");
  form.AddField("udid", "a b&c");
  Record record;
  HttpManager::SimplePost(server_.Url("/form"), form, record.Response());
  ASSERT_TRUE(RunUntil([&] { return !record.answers.empty(); }));
  EXPECT_EQ(record.answers[0].error, std::nullopt);
  EXPECT_EQ(record.answers[0].body, "app_id=7;udid=a b&c;");
}

TEST_F(HttpManagerTest, ReportsProgressEachFrameAndOnceMoreAfterTheAnswer) {
  ASSERT_TRUE(server_.Running());
  Record record;
  int frames = 0;
  HttpManager::Get(server_.Url("/download"), record.Response(), record.Progress(), -1.0f);
  ASSERT_TRUE(RunUntil([&] {
    ++frames;
    return !record.answers.empty();
  }));
  ASSERT_EQ(record.answers.size(), 1u);
  EXPECT_EQ(record.answers[0].body.size(), kDownloadSize);
  // One progress call in every frame that ran, the answering one included, and that last one
  // after the answer.
  EXPECT_EQ(static_cast<int>(record.progress.size()), frames - 1);
  ASSERT_GE(record.events.size(), 2u);
  EXPECT_EQ(record.events[record.events.size() - 2], "done");
  EXPECT_EQ(record.events.back(), "progress");
  EXPECT_FLOAT_EQ(record.progress.back(), 1.0f);
  for (std::size_t i = 1; i < record.progress.size(); ++i)
    EXPECT_LE(record.progress[i - 1], record.progress[i]);
}

TEST_F(HttpManagerTest, TimesOutOnRealTimeThenAbortsAndNeverAnswersAgain) {
  ASSERT_TRUE(server_.Running());
  struct Case {
    const char* name;
    bool simple;
    float timeOut;
    float dt;
    int framesBeforeAnswer;
  };
  const Case cases[] = {
      {"default time-out", true, HttpManager::DEFAUT_TIMEOUT, 1.0f, 19},
      {"own time-out", false, 0.5f, 0.125f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Runtime runtime;  // a fresh real-time clock per case
    runtime.AddSystem(Engine::FramePhase::Web, [this] { pump_.Pump(); });
    // Time must not stop it: the game may sit in a pause dialog.
    Engine::Time::SetTimeScale(0.0f);
    Record record;
    if (c.simple) {
      HttpManager::SimpleGet(server_.Url("/slow"), record.Response(), record.Progress());
    } else {
      HttpManager::Get(server_.Url("/slow"), record.Response(), record.Progress(), c.timeOut);
    }
    runtime.RunFrames(c.framesBeforeAnswer, c.dt);
    EXPECT_TRUE(record.answers.empty());
    runtime.Step(c.dt);
    ASSERT_EQ(record.answers.size(), 1u);
    EXPECT_EQ(record.answers[0].error, std::string(HttpManager::TIMEOUT_ERROR));
    EXPECT_FALSE(record.answers[0].wasDone);  // the callback saw the unfinished request
    EXPECT_EQ(record.events.back(), "progress");
    EXPECT_EQ(pump_.PendingCount(), 0u);  // aborted, not left running
    EXPECT_EQ(HttpManager::Instance()->PendingCount(), 0u);
    runtime.RunFrames(5, c.dt);
    EXPECT_EQ(record.answers.size(), 1u);
  }
}

TEST_F(HttpManagerTest, WithoutTimeOutWaitsAsLongAsTheTransferTakes) {
  ASSERT_TRUE(server_.Running());
  for (float timeOut : {0.0f, -1.0f}) {
    SCOPED_TRACE(timeOut);
    LocalServer server;
    ASSERT_TRUE(server.Running());
    Record record;
    HttpManager::Get(server.Url("/slow"), record.Response(), nullptr, timeOut);
    runtime_.RunFrames(100, 1.0f);
    EXPECT_TRUE(record.answers.empty());
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return !record.answers.empty(); }));
    EXPECT_EQ(record.answers[0].error, std::nullopt);
    EXPECT_EQ(record.answers[0].body, "late");
  }
}

TEST_F(HttpManagerTest, AnswersRequestsDoneInOneFrameInTheOrderQueued) {
  ASSERT_TRUE(server_.Running());
  std::vector<std::string> order;
  auto note = [&order](std::string name) {
    return [&order, name](const std::optional<std::string>&, Engine::WebRequest&) { order.push_back(name); };
  };
  HttpManager::SimpleGet(server_.Url("/download"), note("first"));
  HttpManager::SimpleGet(server_.Url("/text"), note("second"));
  // Both finish on the pump before any frame looks at them.
  const auto deadline = std::chrono::steady_clock::now() + kBound;
  while (pump_.PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
    pump_.Wait(2ms);
    pump_.Pump();
  }
  runtime_.Step(0.01f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(HttpManagerTest, VisitsARequestQueuedByACallbackInTheSameFrame) {
  ASSERT_TRUE(server_.Running());
  Record second;
  HttpManager::SimpleGet(server_.Url("/text"), [&](const std::optional<std::string>&, Engine::WebRequest&) {
    HttpManager::SimpleGet(server_.Url("/slow"), second.Response(), second.Progress());
  });
  ASSERT_TRUE(RunUntil([&] { return !second.progress.empty(); }));
  EXPECT_EQ(second.progress.size(), 1u);
  // Answered before `second` goes out of scope.
  server_.Release();
  ASSERT_TRUE(RunUntil([&] { return !second.answers.empty(); }));
}

TEST_F(HttpManagerTest, LivesOnAPersistentObjectMadeOnTheFirstRequest) {
  EXPECT_EQ(HttpManager::Instance(), nullptr);
  HttpManager::SimpleGet(server_.Url("/text"), nullptr);
  HttpManager* manager = HttpManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->Name(), "HttpManager(Auto)");
  ASSERT_NE(manager->GetSceneObject().GetScene(), nullptr);
  EXPECT_TRUE(manager->GetSceneObject().GetScene()->IsPersistent());
  HttpManager::SimpleGet(server_.Url("/text"), nullptr);
  EXPECT_EQ(HttpManager::Instance(), manager);
  EXPECT_EQ(manager->PendingCount(), 2u);
}

TEST_F(HttpManagerTest, DestroyingTheManagerAnswersAndAbortsItsPendingRequests) {
  ASSERT_TRUE(server_.Running());
  Record record;
  HttpManager::Get(server_.Url("/slow"), record.Response(), record.Progress(), -1.0f);
  runtime_.RunFrames(3, 0.01f);
  HttpManager* first = HttpManager::Instance();
  ASSERT_NE(first, nullptr);
  const Engine::Handle<HttpManager> firstHandle(first);
  Engine::DestroyImmediate(&first->GetSceneObject());
  ASSERT_EQ(record.answers.size(), 1u);
  EXPECT_EQ(record.answers[0].error, std::string(HttpManager::DESTROYED_ERROR));
  EXPECT_EQ(pump_.PendingCount(), 0u);
  EXPECT_EQ(HttpManager::Instance(), nullptr);

  // The next request makes a fresh manager; the old request stays answered once.
  Record next;
  HttpManager::SimpleGet(server_.Url("/text"), next.Response());
  EXPECT_NE(HttpManager::Instance(), nullptr);
  EXPECT_EQ(firstHandle.Get(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return !next.answers.empty(); }));
  EXPECT_EQ(record.answers.size(), 1u);
}

TEST_F(HttpManagerTest, AThrowingCallbackDoesNotHoldUpTheOthers) {
  ASSERT_TRUE(server_.Running());
  Engine::LogCapture log;
  int thrown = 0;
  Record second;
  HttpManager::SimpleGet(server_.Url("/text"),
                         [&thrown](const std::optional<std::string>&, Engine::WebRequest&) {
                           ++thrown;
                           throw std::runtime_error("caller bug");
                         });
  HttpManager::SimpleGet(server_.Url("/text"), second.Response());
  // The two transfers may finish in either order, in one frame or in two: wait for both.
  ASSERT_TRUE(RunUntil([&] { return thrown > 0 && !second.answers.empty(); }));
  EXPECT_EQ(thrown, 1);
  ASSERT_EQ(second.answers.size(), 1u);
  EXPECT_EQ(second.answers[0].body, "hello");
  EXPECT_EQ(HttpManager::Instance()->PendingCount(), 0u);
  EXPECT_TRUE(log.Contains("caller bug"));
}

// The game's requests carry the device id, account names and passwords in their queries.
TEST_F(HttpManagerTest, LogsUrlsWithoutTheirSecrets) {
  ASSERT_TRUE(server_.Running());
  Engine::LogCapture log;
  Record record;
  HttpManager::Get(server_.Url("/text?udid=device-secret&pwd=hunter2"), record.Response(), nullptr, NAN);
  ASSERT_TRUE(RunUntil([&] { return !record.answers.empty(); }));
  EXPECT_TRUE(log.Contains("is not a number of seconds"));
  EXPECT_TRUE(log.Contains("/text?udid=*&pwd=*"));
  EXPECT_FALSE(log.Contains("device-secret"));
  EXPECT_FALSE(log.Contains("hunter2"));
}

TEST(HttpManagerWithoutRuntimeTest, LogsTheUnsentUrlWithoutItsSecrets) {
  Engine::LogCapture log;
  HttpManager::SimpleGet("http://player:hunter2@127.0.0.1:9/login?udid=device-secret", nullptr);
  EXPECT_TRUE(log.Contains("is not sent"));
  EXPECT_TRUE(log.Contains("http://*@127.0.0.1:9/login?udid=*"));
  EXPECT_FALSE(log.Contains("device-secret"));
  EXPECT_FALSE(log.Contains("hunter2"));
}

TEST(HttpManagerWithoutRuntimeTest, AnswersAtOnceWithAnError) {
  std::optional<std::string> error;
  int answers = 0;
  HttpManager::SimpleGet("http://127.0.0.1:9/none",
                         [&](const std::optional<std::string>& e, Engine::WebRequest&) {
                           error = e;
                           ++answers;
                         });
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(error.has_value());
}

}  // namespace
}  // namespace TavPlugin::Http
