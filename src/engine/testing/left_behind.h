#pragma once
// For tests of test fixtures: runs this test binary again, with only the tests a gtest filter
// names and a temporary folder of its own (TMPDIR), and tells what that run left there. A fixture
// that forgets a folder leaves one in every test process, and a suite run is hundreds of them.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/testing/temporary_folder.h"

namespace Engine::Testing {

struct LeftBehind {
  int exitCode = -1;    // the run's exit status; -1 when it did not start or end normally
  std::string entries;  // what was left, as " a b/c" relative paths; empty when nothing
};

inline LeftBehind RunAloneAndListLeftBehind(std::string_view gtestFilter) {
  const TemporaryFolder temporary("left-behind");
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string filter = "--gtest_filter=" + std::string(gtestFilter);
  const std::string tmpdir = temporary.Path().string();
  LeftBehind result;
  const pid_t child = ::fork();
  if (child == 0) {
    // Quiet: the run's own output would read as this test's.
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
    }
    ::setenv("TMPDIR", tmpdir.c_str(), 1);
    ::execl(self.c_str(), self.c_str(), filter.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
    result.exitCode = WEXITSTATUS(status);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary.Path()))
    result.entries += " " + entry.path().lexically_relative(temporary.Path()).string();
  return result;
}

}  // namespace Engine::Testing
