/*
 * Scans the resources folder once and answers path lookups from two tables, one keyed by exact
 * spelling and one by lower-case spelling. Find starts the scan when there is no valid one.
 * References into the tables end with the next scan, which clears both.
 */
#include "engine/resources/resource_index.h"

#include <algorithm>
#include <system_error>

#include "engine/log.h"
#include "engine/resources/resource_path.h"

namespace Engine {

namespace {
const std::vector<std::string> kNone;
constexpr std::string_view kStreamingFolder = "StreamingAssets";
}  // namespace

const std::vector<std::string>& ResourceIndex::Find(std::string_view resourcePath) {
  if (!built_) Build();
  if (auto exact = exact_.find(std::string(resourcePath)); exact != exact_.end()) return exact->second;
  if (auto folded = folded_.find(LowerAscii(resourcePath)); folded != folded_.end()) return folded->second;
  return kNone;
}

void ResourceIndex::Build() {
  // Set before the scan, so a missing folder is reported once and then answers empty until
  // Invalidate.
  built_ = true;
  exact_.clear();
  folded_.clear();
  std::error_code error;
  if (!std::filesystem::is_directory(root_, error)) {
    Log::Warning("[Resources] The resources folder '{}' does not exist", root_.string());
    return;
  }
  const auto options = std::filesystem::directory_options::skip_permission_denied;
  std::filesystem::recursive_directory_iterator it(root_, options, error);
  for (const std::filesystem::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
    const std::filesystem::path relative = it->path().lexically_relative(root_);
    // Depth 0 limits the skip to the top level; UI/StreamingAssets is indexed like other folders.
    if (it.depth() == 0 && it->is_directory(error) && relative == kStreamingFolder) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(error)) continue;
    const std::string file = relative.generic_string();
    std::filesystem::path stem = relative;
    // Drops just the last extension: UI/Help.txt is filed under UI/Help, and a.b.txt under a.b.
    stem.replace_extension();
    const std::string key = stem.generic_string();
    exact_[key].push_back(file);
    folded_[LowerAscii(key)].push_back(file);
  }
  if (error) Log::Warning("[Resources] Reading '{}' stopped early: {}", root_.string(), error.message());
  // Directory iteration order is unspecified; sorting gives callers that take the first match a
  // stable choice.
  for (auto* table : {&exact_, &folded_}) {
    for (auto& [key, files] : *table)
      std::sort(files.begin(), files.end());
  }
}

}  // namespace Engine
