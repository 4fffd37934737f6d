#pragma once
// ResourceIndex: the files below the resources folder by resource path (the path below the
// folder without the file's extension), read once on first use. The streaming assets folder is
// not part of it: those files are read by their full name.
//
// Lookup is by exact spelling first; only when no file is spelled that way do files whose path
// differs in letter case match, so data written on a case-insensitive file system still loads
// on a case-sensitive one, while two files differing only in case stay apart.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class ResourceIndex {
 public:
  explicit ResourceIndex(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }
  // The files (paths relative to the root, with extension) for a normalized resource path, in
  // name order; empty when none matches.
  const std::vector<std::string>& Find(std::string_view resourcePath);
  // Reads the folder again at the next Find.
  void Invalidate() { built_ = false; }

 private:
  void Build();

  std::filesystem::path root_;
  bool built_ = false;
  std::unordered_map<std::string, std::vector<std::string>> exact_;
  std::unordered_map<std::string, std::vector<std::string>> folded_;  // lower-case path -> files
};

}  // namespace Engine
