#pragma once
// PngTexture: PNG files to and from Texture2D (through stb_image and stb_image_write).
//
// A PNG stores its top row first; Texture2D keeps the bottom row first (texture coordinates
// count up from the bottom). Both directions turn the rows over, so the picture a PNG viewer
// shows is the picture the game draws. Every PNG colour type is read as RGBA; a picture without
// alpha is opaque.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/mesh/texture_2d.h"

namespace Engine {

class PngTexture {
 public:
  // The texture of PNG bytes (named source, bilinear filtering); null with an error line naming
  // source and the decoder's reason when the bytes are no PNG or are broken.
  static std::shared_ptr<Texture2D> Decode(std::span<const std::byte> bytes, std::string_view source);
  // Decode of a file's bytes; a missing or unreadable file is logged and gives null.
  static std::shared_ptr<Texture2D> ReadFile(const std::filesystem::path& file);

  // The texture as PNG bytes (RGBA, 8 bits a channel). The same pixels give the same bytes.
  static std::string Encode(const Texture2D& texture);
  // Encode written to file; false with an error line when it cannot be written.
  static bool WriteFile(const Texture2D& texture, const std::filesystem::path& file);
};

}  // namespace Engine
