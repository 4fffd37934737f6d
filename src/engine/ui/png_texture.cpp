/*
 * Converts between PNG bytes and textures, in memory or through files. ReadFile loads the whole
 * file and passes it to Decode, and WriteFile passes the result of Encode to an atomic write. Both
 * conversions reverse the order of the rows, so they must be changed together or a round trip
 * turns the picture upside down. Failures are logged and reported by null or false, not by
 * exceptions of their own.
 */
#include "engine/ui/png_texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/log.h"
#include "engine/platform/platform_file.h"

namespace Engine {

namespace {

constexpr int kChannels = 4;

// The writer's output callback: context is the string being filled. The explicit size keeps zero
// bytes, which PNG data contains, from ending the copy.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::shared_ptr<Texture2D> PngTexture::Decode(std::span<const std::byte> bytes, std::string_view source) {
  // stb_image takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Error("[Texture] '{}' is too large to decode", source);
    return nullptr;
  }
  int width = 0;
  int height = 0;
  int channelsInFile = 0;
  // stb_image's own flip-on-load switch is process-wide state; turning the rows over here keeps
  // other users of stb_image (the audio and render layers) unaffected.
  stbi_uc* decoded =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &width, &height, &channelsInFile, kChannels);
  if (decoded == nullptr) {
    Log::Error("[Texture] '{}' is not a readable PNG: {}", source, stbi_failure_reason());
    return nullptr;
  }
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
  for (int row = 0; row < height; ++row) {
    // With three rows, texture rows 0, 1 and 2 come from file rows 2, 1 and 0.
    const stbi_uc* from = decoded + static_cast<std::size_t>(height - 1 - row) * rowBytes;
    std::memcpy(pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width), from,
                rowBytes);
  }
  // The buffer belongs to stb_image and must be released by its own function, after the last row
  // is copied.
  stbi_image_free(decoded);
  auto texture = std::make_shared<Texture2D>(width, height, std::move(pixels));
  texture->name = std::string(source);
  return texture;
}

std::shared_ptr<Texture2D> PngTexture::ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    Log::Error("[Texture] '{}' cannot be opened", file.string());
    return nullptr;
  }
  std::ostringstream read;
  read << stream.rdbuf();
  const std::string contents = std::move(read).str();
  if (stream.bad()) {
    Log::Error("[Texture] '{}' cannot be read", file.string());
    return nullptr;
  }
  // An empty file gets this far as empty contents and is turned down by Decode, with the path in
  // the message.
  return Decode(std::as_bytes(std::span(contents)), file.string());
}

std::string PngTexture::Encode(const Texture2D& texture) {
  // The rows are copied as raw bytes, so padding or wider channels in Color32 would garble the
  // picture.
  static_assert(sizeof(Color32) == kChannels, "Color32 must be four bytes to be written as RGBA");
  const int width = texture.Width();
  const int height = texture.Height();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
  std::vector<unsigned char> topFirst(rowBytes * static_cast<std::size_t>(height));
  const auto* pixels = reinterpret_cast<const unsigned char*>(texture.Pixels().data());
  // The first row written is the texture's highest one, the reverse of the copy in Decode.
  for (int row = 0; row < height; ++row) {
    std::memcpy(topFirst.data() + static_cast<std::size_t>(row) * rowBytes,
                pixels + static_cast<std::size_t>(height - 1 - row) * rowBytes, rowBytes);
  }
  std::string out;
  // When encoding fails nothing is appended, and the empty string is what WriteFile takes as
  // failure.
  stbi_write_png_to_func(AppendBytes, &out, width, height, kChannels, topFirst.data(),
                         static_cast<int>(rowBytes));
  return out;
}

bool PngTexture::WriteFile(const Texture2D& texture, const std::filesystem::path& file) {
  const std::string bytes = Encode(texture);
  // Whole or not at all, so that whoever watches for the picture never reads half of it.
  if (bytes.empty() || !WriteFileAtomically(file, bytes, "[Texture]")) {
    Log::Error("[Texture] '{}' cannot be written", file.string());
    return false;
  }
  return true;
}

}  // namespace Engine
