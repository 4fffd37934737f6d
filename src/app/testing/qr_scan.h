#pragma once
// For tests: reads back the QR symbols a texture shows, as a camera would (rows from the top of
// the picture as a RawImage shows it), through zbar.

#include <zbar.h>

#include <string>
#include <vector>

#include "engine/mesh/texture_2d.h"

namespace App::Testing {

// The texts of every QR symbol zbar finds in the texture.
inline std::vector<std::string> ScanQRCodes(const Engine::Texture2D& texture) {
  std::vector<unsigned char> grey;
  for (int row = texture.Height() - 1; row >= 0; --row)
    for (int x = 0; x < texture.Width(); ++x) {
      const Engine::Color32 c = texture.GetPixel(x, row);
      grey.push_back(static_cast<unsigned char>((c.r * 299 + c.g * 587 + c.b * 114) / 1000));
    }
  zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
  zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  zbar::zbar_image_t* image = zbar::zbar_image_create();
  zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
  zbar::zbar_image_set_size(image, static_cast<unsigned>(texture.Width()),
                            static_cast<unsigned>(texture.Height()));
  zbar::zbar_image_set_data(image, grey.data(), grey.size(), nullptr);
  std::vector<std::string> texts;
  if (zbar::zbar_scan_image(scanner, image) > 0)
    for (const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image); symbol != nullptr;
         symbol = zbar::zbar_symbol_next(symbol))
      texts.emplace_back(zbar::zbar_symbol_get_data(symbol), zbar::zbar_symbol_get_data_length(symbol));
  zbar::zbar_image_destroy(image);
  zbar::zbar_image_scanner_destroy(scanner);
  return texts;
}

}  // namespace App::Testing
