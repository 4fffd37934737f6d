#pragma once
// For tests: a temporary resources folder that is the game's resources folder while it lives.
// Declare it after the test's Runtime, so that it unloads its templates while the runtime lives.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/platform.h"
#include "engine/resources.h"

namespace Engine {

class TestResourceFolder {
 public:
  TestResourceFolder() {
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("resources-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    Application::SetResourcesFolder(root_);
  }
  ~TestResourceFolder() {
    Resources::UnloadAll();
    Application::SetResourcesFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TestResourceFolder(const TestResourceFolder&) = delete;
  TestResourceFolder& operator=(const TestResourceFolder&) = delete;

  // Writes a file by its path below the folder (folders are made as needed).
  void Write(std::string_view relative, std::string_view contents) const {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace Engine
