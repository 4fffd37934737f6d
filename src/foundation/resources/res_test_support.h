#pragma once
// For the tests of the resource loader and of what builds on it: a runtime, a temporary
// built-in resources folder and a temporary persistent data folder whose "/Update/" folder holds
// the downloaded copies.

#include <filesystem>
#include <string_view>

#include "engine/platform/platform.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/runtime.h"
#include "foundation/resources/res_manager.h"
#include "foundation/storage/storage_test_support.h"

namespace TavPlugin::Testing {

class ResTestEnvironment {
 public:
  ResTestEnvironment() : persistent_("persistent") {
    Engine::Application::SetPersistentDataPath(persistent_.Path());
  }
  ~ResTestEnvironment() { Engine::Application::SetPersistentDataPath({}); }
  ResTestEnvironment(const ResTestEnvironment&) = delete;
  ResTestEnvironment& operator=(const ResTestEnvironment&) = delete;

  // A built-in file by its path below the resources folder ("en/Data.json").
  void WriteBuiltIn(std::string_view relative, std::string_view contents) const {
    resources_.Write(relative, contents);
  }
  // A downloaded file by its flat name; the manager sees it after ReadDownloadDir (or when it
  // is first made).
  void WriteDownloaded(std::string_view name, std::string_view contents) const {
    std::filesystem::create_directories(Res::ResManager::FullDownloadDir());
    WriteRawFile(Res::ResManager::FullDownloadDir() / name, contents);
  }
  // Writes the file and lists the folder again.
  void Download(std::string_view name, std::string_view contents) const {
    WriteDownloaded(name, contents);
    Res::ResManager::Ins()->ReadDownloadDir();
  }
  Engine::Runtime& Runtime() { return runtime_; }
  void Frames(int count) { runtime_.RunFrames(count, 0.02f); }

 private:
  Engine::Runtime runtime_;
  Engine::TestResourceFolder resources_;  // after the runtime: it unloads its templates first
  ScratchFolder persistent_;
};

}  // namespace TavPlugin::Testing
