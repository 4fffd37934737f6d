#pragma once
// QRGenerator: a text as a QR code picture, 20 pixels per module, for the QR code dialog.

#include <memory>
#include <string_view>

#include "engine/math/math.h"
#include "engine/mesh/texture_2d.h"
#include "engine/ui/qr_code_texture.h"

namespace TavUI {

class QRGenerator {
 public:
  static constexpr int PIXELS_PER_MODULE = 20;

  // Null (with a log line) for an empty text or one too long for a symbol.
  static std::shared_ptr<Engine::Texture2D> EncodeString(std::string_view text);
  static std::shared_ptr<Engine::Texture2D> EncodeString(std::string_view text, Engine::Color darkColor,
                                                         Engine::Color lightColor);
  static std::shared_ptr<Engine::Texture2D> EncodeString(std::string_view text, Engine::Color darkColor,
                                                         Engine::Color lightColor,
                                                         Engine::QRErrorCorrection level);
};

}  // namespace TavUI
