#pragma once
// Reads QR codes back out of a rendered picture with zbar (linked into the CLASS tests only).

#include "support/TestImages.h"
#include "UIKit/Drawing/Image.h"

#include <zbar.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Every QR code zbar finds in the picture, as text.
inline std::vector<std::string> decodedQRCodes(const ui::ImagePtr& image) {
  const int w = image->pixelWidth(), h = image->pixelHeight();
  std::vector<uint8_t> grey(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t p = image->pixel(x, y);
      grey[size_t(y) * size_t(w) + size_t(x)] = uint8_t((redOf(p) + greenOf(p) + blueOf(p)) / 3);
    }
  zbar::ImageScanner scanner;
  scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  zbar::Image frame(unsigned(w), unsigned(h), "Y800", grey.data(), grey.size());
  scanner.scan(frame);
  std::vector<std::string> found;
  for (auto s = frame.symbol_begin(); s != frame.symbol_end(); ++s) found.push_back(s->get_data());
  return found;
}

}  // namespace testsupport
