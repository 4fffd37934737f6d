/*
 * Converts between RgbaImage and PNG files through stb, with four channels both ways. A failed
 * write is logged and returns false; a failed read gives an empty optional without a log line.
 */
#include "engine/render/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <system_error>

#include "engine/log.h"

namespace Engine {

void FlipRows(RgbaImage& image) {
  const auto rowBytes = static_cast<std::ptrdiff_t>(image.width) * 4;
  // With 3 rows, rows 0 and 2 swap and row 1 stays; with none, bottom starts at -1 and the loop
  // does not run.
  for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(image.pixels.begin() + top * rowBytes, image.pixels.begin() + (top + 1) * rowBytes,
                     image.pixels.begin() + bottom * rowBytes);
}

bool WritePng(const std::filesystem::path& path, const RgbaImage& image) {
  // stb works out how much to read from the size alone, so a short buffer would be read past its
  // end: 2 x 2 needs 16 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    Log::Error("[Renderer] no PNG {}: the image is {} x {} with {} bytes", path.string(), image.width,
               image.height, image.pixels.size());
    return false;
  }
  std::error_code error;
  // A folder that cannot be created is not reported here; it shows as a failed write below.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                     image.width * 4) == 0) {
    Log::Error("[Renderer] could not write the PNG {}", path.string());
    return false;
  }
  return true;
}

std::optional<RgbaImage> ReadPng(const std::filesystem::path& path) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
  if (data == nullptr) return std::nullopt;
  RgbaImage image{
      width, height, {data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4}};
  stbi_image_free(data);
  return image;
}

}  // namespace Engine
