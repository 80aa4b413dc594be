#pragma once
// Test support: how many pixels of two pictures of one size lie apart by more than a number of
// levels in some channel. A redraw clipped to part of a window rasterizes antialiased edges apart
// from a whole paint of the same content (Cairo limits the geometry to the clip): up to 31 levels
// at the chart cross-hair panel's corner, 12 elsewhere. Anything left stale, even moved a third of
// a pixel, is off by far more. Any thread.

#include "UIKit/Drawing/Image.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace testsupport {

// -1 when the sizes differ.
inline int pixelsApartBeyond(const ui::ImagePtr& a, const ui::ImagePtr& b, int levels) {
  if (!a || !b || a->pixelWidth() != b->pixelWidth() || a->pixelHeight() != b->pixelHeight()) return -1;
  int n = 0;
  for (int y = 0; y < a->pixelHeight(); ++y)
    for (int x = 0; x < a->pixelWidth(); ++x) {
      const std::uint32_t p = a->pixel(x, y), q = b->pixel(x, y);
      int apart = 0;
      for (int shift = 0; shift < 32; shift += 8)
        apart = std::max(apart, std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff)));
      n += apart > levels;
    }
  return n;
}

}  // namespace testsupport
