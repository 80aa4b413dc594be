#pragma once
// Test support: whether an image is a named resource picture, pixel for pixel (resource pictures
// are decoded anew on every lookup, so pointers never match). Main thread only.

#include "UIKit/Drawing/Image.h"

namespace testsupport {

inline bool showsNamedPicture(const ui::ImagePtr& image, const char* name) {
  const auto want = ui::Image::named(name);
  if (!image || !want || image->pixelWidth() != want->pixelWidth() || image->pixelHeight() != want->pixelHeight())
    return false;
  for (int y = 0; y < want->pixelHeight(); ++y)
    for (int x = 0; x < want->pixelWidth(); ++x)
      if (image->pixel(x, y) != want->pixel(x, y)) return false;
  return true;
}

}  // namespace testsupport
