/*
 * Offers the operations of one FileStore, rooted in the persistent data folder, as static
 * functions. Each call goes through Store(), which builds the store the first time and hands out
 * the same one afterwards. The data path must therefore be set before the first call of any of
 * them.
 */
#include "foundation/storage/cache_file.h"

#include "engine/platform/platform.h"
#include "foundation/storage/file_store.h"

namespace TavPlugin {
namespace {

std::string PersistentRoot() {
  std::string root = Engine::Application::PersistentDataPath().string();
  // FileStore joins root and name as plain text: without the slash, "/data" and "SaveData" would
  // become "/dataSaveData". An empty path becomes "/".
  if (root.empty() || root.back() != '/') root.push_back('/');
  return root;
}

}  // namespace

const FileStore& CacheFile::Store() {
  // Fixed at first use: a save file must not move to another folder in the middle of a run.
  static const FileStore store(PersistentRoot());
  return store;
}

const std::string& CacheFile::RootDir() {
  return Store().RootDir();
}

bool CacheFile::Save(std::string_view file, std::string_view content) {
  return Store().Save(file, content);
}

bool CacheFile::Save(std::string_view file, std::span<const std::uint8_t> data) {
  return Store().Save(file, data);
}

std::optional<std::string> CacheFile::Read(std::string_view file) {
  return Store().Read(file);
}

std::optional<DecodedText> CacheFile::ReadDecoded(std::string_view file) {
  return Store().ReadDecoded(file);
}

std::vector<std::string> CacheFile::ListFiles(std::string_view dir) {
  return Store().ListFiles(dir);
}

bool CacheFile::DeleteFile(std::string_view file) {
  return Store().DeleteFile(file);
}

bool CacheFile::DeleteDir(std::string_view dir) {
  return Store().DeleteDir(dir);
}

bool CacheFile::IsFileExist(std::string_view file) {
  return Store().IsFileExist(file);
}

bool CacheFile::IsDirExist(std::string_view dir) {
  return Store().IsDirExist(dir);
}

void CacheFile::Clear() {
  Store().Clear();
}

}  // namespace TavPlugin
