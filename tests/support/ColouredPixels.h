#pragma once
// Test support: how many pixels of a picture are drawn in colour (neither white, grey nor
// black, and mostly opaque), to tell a colour picture from an outline or a box. Any thread.

#include "UIKit/Drawing/Image.h"

#include <algorithm>
#include <cstdint>

namespace testsupport {

inline int colouredPixels(const ui::Image& image) {
  int count = 0;
  for (int y = 0; y < image.pixelHeight(); ++y) {
    for (int x = 0; x < image.pixelWidth(); ++x) {
      const uint32_t p = image.pixel(x, y);
      const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
      if ((p >> 24) > 128 && std::max({r, g, b}) - std::min({r, g, b}) > 60) ++count;
    }
  }
  return count;
}

}  // namespace testsupport
