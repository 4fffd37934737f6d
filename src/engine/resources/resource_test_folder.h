#pragma once
// For tests: a temporary resources folder that is the game's resources folder while it lives.
// Declare it after the test's Runtime, so that it unloads its templates while the runtime lives.

#include <filesystem>
#include <string_view>

#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/testing/raw_file.h"
#include "engine/testing/temporary_folder.h"

namespace Engine {

class TestResourceFolder {
 public:
  TestResourceFolder() { Application::SetResourcesFolder(folder_.Path()); }
  ~TestResourceFolder() {
    Resources::UnloadAll();
    Application::SetResourcesFolder({});
  }
  TestResourceFolder(const TestResourceFolder&) = delete;
  TestResourceFolder& operator=(const TestResourceFolder&) = delete;

  // Writes a file by its path below the folder (folders are made as needed).
  void Write(std::string_view relative, std::string_view contents) const {
    const std::filesystem::path file = folder_ / relative;
    std::filesystem::create_directories(file.parent_path());
    Testing::WriteRawFile(file, contents);
  }
  const std::filesystem::path& Root() const { return folder_.Path(); }

 private:
  Testing::TemporaryFolder folder_{"resources"};
};

}  // namespace Engine
