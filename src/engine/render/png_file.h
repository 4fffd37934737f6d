#pragma once
// PNG files of RGBA pixels, for screenshots and render tests.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // 4 bytes a pixel, rows from the top down

  // Bytes of pixel (x, y), y from the top; for reading back.
  const std::uint8_t* At(int x, int y) const {
    return pixels.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

// Turns rows upside down in place: OpenGL reads back rows from the bottom up, PNG stores them
// from the top down.
void FlipRows(RgbaImage& image);
// False (logged) when the file cannot be written; the folder is created when missing.
bool WritePng(const std::filesystem::path& path, const RgbaImage& image);
std::optional<RgbaImage> ReadPng(const std::filesystem::path& path);

}  // namespace Engine
