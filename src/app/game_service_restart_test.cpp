// The real game, run headless twice with the game-service stand-in down and once with it up:
// every session record the first runs made reaches the server, once, and no event file is left.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/temporary_folder.h"
#include "foundation/json/json.h"
#include "foundation/storage/file_store.h"
#include "services/testing/stand_in.h"
#include "services/vantor/vantor_files.h"

extern char** environ;

namespace App {
namespace {

using namespace TavPlugin::Data::Json;
using GameClient::Services::Testing::StandIn;

// Runs the game headless for a second past its start, in its own data folder, against the
// address; answers its exit code, or -1 when it did not end within the deadline (then killed).
int RunGame(const std::filesystem::path& dataFolder, const std::string& serviceUrl) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    if (text.starts_with("GAME_PERSISTENT_DIR=") || text.starts_with("GAME_SERVICE_URL=")) continue;
    environment.emplace_back(text);
  }
  environment.push_back("GAME_PERSISTENT_DIR=" + dataFolder.string());
  environment.push_back("GAME_SERVICE_URL=" + serviceUrl);
  environment.push_back(std::string("GAME_RESOURCES_DIR=") + GAME_RESOURCES_DIR);
  std::vector<char*> envp;
  for (auto& entry : environment)
    envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = GAME_EXECUTABLE;
  std::vector<std::string> args = {program, "--headless", "--run-seconds", "1"};
  std::vector<char*> argv;
  for (auto& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -2;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (true) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::string Key(const JToken& record) {
  return record["type"]->OptString() + "|" + record["sid"]->OptString() + "|" +
         std::to_string(record["time"]->OptLong()) + "|" + record["uid"]->OptString();
}

std::set<std::string> RecordsOnDisk(const TavPlugin::FileStore& store) {
  std::set<std::string> keys;
  for (std::int64_t id : TavPlugin::VantorCenter::Files::EventIds(store)) {
    auto read =
        TavPlugin::VantorCenter::Files::ReadRecords(store, TavPlugin::VantorCenter::Files::EventPath(id));
    for (const auto& record : read.records->Items())
      keys.insert(Key(*record));
  }
  return keys;
}

TEST(GameServiceRestart, RecordsOfHeadlessRunsWithTheServerDownArriveOnceItIsUp) {
  Engine::Testing::TemporaryFolder data("game-service-restart");
  TavPlugin::FileStore store(data.Path().string() + "/");
  StandIn server;
  ASSERT_TRUE(server.Start()) << server.Problem();
  const std::string url = server.BaseUrl();
  server.Stop();

  ASSERT_EQ(RunGame(data.Path(), url), 0);
  ASSERT_EQ(RunGame(data.Path(), url), 0);
  std::set<std::string> made = RecordsOnDisk(store);
  // Each run logs the device in; the first also opened the session.
  ASSERT_GE(made.size(), 3u);

  ASSERT_TRUE(server.Restart()) << server.Problem();
  ASSERT_EQ(RunGame(data.Path(), url), 0);

  JObjectPtr state = server.State();
  std::set<std::string> received;
  std::map<std::string, int> extra;
  for (const auto& record : state->Item("received")->OptArray()->Items()) {
    received.insert(Key(*record));
    if (!made.contains(Key(*record))) ++extra[record->Item("type")->OptString()];
  }
  for (const auto& key : made)
    EXPECT_TRUE(received.contains(key)) << "never arrived: " << key;
  EXPECT_EQ(state->Item("duplicates")->OptInt(), 0);
  EXPECT_TRUE(TavPlugin::VantorCenter::Files::EventIds(store).empty()) << "an event file is left";
  // The third run adds its own login (and a new session when the gap was over 30 s).
  EXPECT_EQ(extra["login"], 1);
  EXPECT_EQ(static_cast<int>(received.size()),
            static_cast<int>(made.size()) + extra["login"] + extra["open"] + extra["close"]);
  RecordProperty("records_made_while_down", static_cast<int>(made.size()));
  RecordProperty("records_received", state->Item("records")->OptInt());
}

}  // namespace
}  // namespace App
