#pragma once
// Pictures kept for later rather than drawn now (what the headless photo library and share client
// hold): kept as PNG bytes, and made a picture again only when someone asks for it, so a kept
// screenshot costs its compressed size and is never decoded if no one looks. Main thread only.

#include "UIKit/Drawing/Image.h"

#include <cstdint>
#include <vector>

namespace ui {

class KeptImage {
 public:
  // Encodes `image` now (lossless); a picture already kept as bytes is kept as it is.
  explicit KeptImage(const ImagePtr& image);

  // The same pixels, scale, caps and rendering mode, decoded through the budgeted cache on the
  // first ask and the same picture after; none for none, or when the pixels did not encode.
  const ImagePtr& image() const;

 private:
  mutable ImagePtr image_;
  mutable std::vector<uint8_t> png_;
  double scale_ = 1;
  EdgeInsets caps_;
  ImageResizingMode resizing_ = ImageResizingMode::Stretch;
  ImageRenderingMode rendering_ = ImageRenderingMode::Automatic;
};

}  // namespace ui
