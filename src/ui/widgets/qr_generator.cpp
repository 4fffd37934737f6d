/*
 * Turns text into a QR texture: the plain overload passes no style to the encoder, while the
 * coloured ones both end in the last overload, which builds the style.
 */
#include "ui/widgets/qr_generator.h"

namespace TavUI {

std::shared_ptr<Engine::Texture2D> QRGenerator::EncodeString(std::string_view text) {
  return Engine::QRCodeTexture::Encode(text, PIXELS_PER_MODULE);
}

std::shared_ptr<Engine::Texture2D> QRGenerator::EncodeString(std::string_view text, Engine::Color darkColor,
                                                             Engine::Color lightColor) {
  // Low spends the least of the symbol on error correction, so it holds the most text but survives
  // the least damage.
  return EncodeString(text, darkColor, lightColor, Engine::QRErrorCorrection::Low);
}

std::shared_ptr<Engine::Texture2D> QRGenerator::EncodeString(std::string_view text, Engine::Color darkColor,
                                                             Engine::Color lightColor,
                                                             Engine::QRErrorCorrection level) {
  Engine::QRCodeStyle style;
  style.dark = Engine::Color32::FromColor(darkColor);
  style.light = Engine::Color32::FromColor(lightColor);
  style.level = level;
  return Engine::QRCodeTexture::Encode(text, PIXELS_PER_MODULE, style);
}

}  // namespace TavUI
