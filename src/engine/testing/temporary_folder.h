#pragma once
// For tests: a fresh folder of its own below the system's temporary folder, removed with
// everything in it when the object goes. Header-only, so only the tests that include it carry it.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine::Testing {

class TemporaryFolder {
 public:
  // `tag` tells apart the folders of one test and names the folder for whoever finds one left
  // behind by a crashed run. The process id and a counter keep the folders of tests running in
  // parallel, and of one test's several folders, apart.
  explicit TemporaryFolder(std::string_view tag = "scratch") {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("game-test-" + std::string(tag) + "-" + std::to_string(::getpid()) + "-" +
             std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace Engine::Testing
