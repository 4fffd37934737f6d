#pragma once
// For the tests and benchmarks that run the built game as a player's shell would, in a process of
// its own: no shell between, the environment of this process with some variables replaced (the
// data folder, say), the child's output to files, and a deadline after which it is killed.
// Header-only, so only what includes it carries it.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace App::Testing {

struct GameProcess {
  std::filesystem::path program;
  std::vector<std::string> arguments;
  // "NAME=value" entries; any variable of the same name this process has is left out.
  std::vector<std::string> environment;
  // Where the child's stdout and stderr go ("/dev/null" to drop them).
  std::filesystem::path stdoutFile = "/dev/null";
  std::filesystem::path stderrFile = "/dev/null";
  std::chrono::seconds deadline{120};
};

// The child's exit code; -1 when it outlived the deadline (then killed), -2 when it could not be
// started, -3 when a signal ended it.
inline int RunGameProcess(const GameProcess& run) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    bool replaced = false;
    for (const std::string& given : run.environment) {
      const std::string_view name = std::string_view(given).substr(0, given.find('=') + 1);
      replaced = replaced || text.starts_with(name);
    }
    if (!replaced) environment.emplace_back(text);
  }
  environment.insert(environment.end(), run.environment.begin(), run.environment.end());
  std::vector<char*> envp;
  for (std::string& entry : environment)
    envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::vector<std::string> arguments = {run.program.string()};
  arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.stdoutFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, run.stderrFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, arguments[0].c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -2;

  // A short poll: the benchmarks time the child to its exit, so the wait must not add much.
  const auto until = std::chrono::steady_clock::now() + run.deadline;
  while (true) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
    if (std::chrono::steady_clock::now() > until) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

}  // namespace App::Testing
