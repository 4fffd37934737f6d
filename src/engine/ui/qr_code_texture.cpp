#include "engine/ui/qr_code_texture.h"

#include <qrencode.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/log.h"

namespace Engine {

namespace {

QRecLevel ToLibraryLevel(QRErrorCorrection level) {
  switch (level) {
    case QRErrorCorrection::Low:
      return QR_ECLEVEL_L;
    case QRErrorCorrection::Medium:
      return QR_ECLEVEL_M;
    case QRErrorCorrection::Quartile:
      return QR_ECLEVEL_Q;
    case QRErrorCorrection::High:
      return QR_ECLEVEL_H;
  }
  return QR_ECLEVEL_L;
}

struct SymbolDeleter {
  void operator()(QRcode* symbol) const { QRcode_free(symbol); }
};
using Symbol = std::unique_ptr<QRcode, SymbolDeleter>;

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

struct InputDeleter {
  void operator()(QRinput* input) const { QRinput_free(input); }
};

// Byte mode carries no character set: a scanner guesses one, and many guess Shift JIS for bytes
// above 0x7F, turning Chinese into mojibake. An ECI header naming UTF-8 (designator 26) tells
// them; pure ASCII needs none and keeps the smaller symbol without it.
constexpr unsigned int kUtf8Eci = 26;

Symbol EncodeUtf8(std::string_view text, QRecLevel level) {
  const std::unique_ptr<QRinput, InputDeleter> input(QRinput_new2(0, level));
  if (input == nullptr) return nullptr;
  if (QRinput_appendECIheader(input.get(), kUtf8Eci) != 0) return nullptr;
  if (QRinput_append(input.get(), QR_MODE_8, static_cast<int>(text.size()),
                     reinterpret_cast<const unsigned char*>(text.data())) != 0)
    return nullptr;
  return Symbol(QRcode_encodeInput(input.get()));
}

Symbol EncodeSymbol(std::string_view text, QRecLevel level) {
  if (!IsAscii(text)) return EncodeUtf8(text, level);
  // The string entry point stops at a NUL byte; such text goes in whole as 8-bit data.
  if (text.find('\0') != std::string_view::npos) {
    return Symbol(QRcode_encodeData(static_cast<int>(text.size()),
                                    reinterpret_cast<const unsigned char*>(text.data()), 0, level));
  }
  const std::string terminated(text);
  // Case-sensitive: otherwise the encoder upper-cases letters to fit the alphanumeric mode, and
  // a URL's path would change.
  return Symbol(QRcode_encodeString(terminated.c_str(), 0, level, QR_MODE_8, 1));
}

}  // namespace

std::shared_ptr<Texture2D> QRCodeTexture::Encode(std::string_view text, int moduleSize,
                                                 const QRCodeStyle& style) {
  if (text.empty()) {
    Log::Error("[QR] Cannot encode an empty text");
    return nullptr;
  }
  errno = 0;
  const Symbol symbol = EncodeSymbol(text, ToLibraryLevel(style.level));
  if (symbol == nullptr) {
    if (errno == ERANGE) {
      Log::Error("[QR] A text of {} bytes is too long for a QR code", text.size());
    } else {
      Log::Error("[QR] Encoding a text of {} bytes failed: {}", text.size(), std::strerror(errno));
    }
    return nullptr;
  }
  const int quietZone = std::max(style.quietZone, 0);
  const int modules = symbol->width + 2 * quietZone;
  if (moduleSize < 1) {
    Log::Warning("[QR] Module size {} is below 1; using 1", moduleSize);
    moduleSize = 1;
  }
  if (modules * moduleSize > kMaximumSide) {
    const int fitting = std::max(1, kMaximumSide / modules);
    Log::Warning("[QR] {} modules of {} pixels exceed {} pixels; using {} pixels a module", modules,
                 moduleSize, kMaximumSide, fitting);
    moduleSize = fitting;
  }
  const int side = modules * moduleSize;
  std::vector<Color32> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), style.light);
  for (int row = 0; row < symbol->width; ++row) {
    for (int column = 0; column < symbol->width; ++column) {
      // Bit 0 of a module's byte is its colour; the other bits say what the module is for.
      const unsigned char module = symbol->data[row * symbol->width + column];
      if ((module & 1U) == 0) continue;
      // Texture rows count from the bottom: the symbol's first row is the picture's last.
      const int top = (quietZone + row) * moduleSize;
      const int left = (quietZone + column) * moduleSize;
      for (int y = 0; y < moduleSize; ++y) {
        const int textureRow = side - 1 - (top + y);
        Color32* line = pixels.data() + static_cast<std::size_t>(textureRow) * static_cast<std::size_t>(side);
        std::fill(line + left, line + left + moduleSize, style.dark);
      }
    }
  }
  auto texture = std::make_shared<Texture2D>(side, side, std::move(pixels));
  texture->filter = TextureFilter::Point;
  texture->wrap = TextureWrap::Clamp;
  texture->name = "QRCode";
  return texture;
}

}  // namespace Engine
