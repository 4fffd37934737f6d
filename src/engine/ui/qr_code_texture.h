#pragma once
// QRCodeTexture: a text as a QR code picture (ISO/IEC 18004, through libqrencode), for a
// RawImage: the QR code dialog shows a web address this way, the house advert its link.
//
//   rawImage->SetTexture(QRCodeTexture::Encode("https://example.com/app"));
//
// The picture is square: the symbol's modules, moduleSize pixels each, framed by a quiet zone
// of light modules that scanners need to find the symbol. Its top row is the symbol's top row
// as a RawImage shows it. Filtering is Point so the module edges stay sharp when the image is
// scaled on screen. Text is encoded as given (UTF-8 bytes, letter case kept), with the encoder
// choosing the densest mode for runs of digits and capitals.

#include <memory>
#include <string_view>

#include "engine/math/math.h"
#include "engine/mesh/texture_2d.h"

namespace Engine {

// How much of the symbol may be damaged and still read: 7 %, 15 %, 25 %, 30 %.
enum class QRErrorCorrection { Low, Medium, Quartile, High };

struct QRCodeStyle {
  Color32 dark{0, 0, 0, 255};
  Color32 light{255, 255, 255, 255};
  QRErrorCorrection level = QRErrorCorrection::Low;
  int quietZone = 4;  // modules; negative is taken as 0
};

class QRCodeTexture {
 public:
  static constexpr int kDefaultModuleSize = 20;
  // The largest side of a picture made; a larger module size is reduced to fit (logged).
  static constexpr int kMaximumSide = 4096;

  // Null with an error line for an empty text or one too long for any QR symbol. A module size
  // below 1 is logged and 1 used.
  static std::shared_ptr<Texture2D> Encode(std::string_view text, int moduleSize = kDefaultModuleSize,
                                           const QRCodeStyle& style = {});
};

}  // namespace Engine
