#pragma once
// For tests: a file's bytes as they lie on the disk, read and written without the code under
// test.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace Engine::Testing {

// The whole file; empty when there is none.
inline std::string RawFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces the file with exactly these bytes (the folder must exist).
inline void WriteRawFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace Engine::Testing
