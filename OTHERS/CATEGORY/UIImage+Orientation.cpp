#include "CATEGORY/UIImage+Orientation.h"

bool isTransposed(ImageOrientation o) {
  return o == ImageOrientation::Left || o == ImageOrientation::Right || o == ImageOrientation::LeftMirrored ||
         o == ImageOrientation::RightMirrored;
}

bool isKnownOrientation(ImageOrientation o) {
  return static_cast<int>(o) >= 0 && static_cast<int>(o) <= static_cast<int>(ImageOrientation::RightMirrored);
}

ui::AffineTransform transformForOrientation(ImageOrientation o, ui::Size s) {
  const double w = s.width, h = s.height;
  switch (o) {
    case ImageOrientation::Up: return {};
    case ImageOrientation::Down: return {-1, 0, 0, -1, w, h};
    case ImageOrientation::Left: return {0, -1, 1, 0, 0, w};   // turned a quarter anticlockwise
    case ImageOrientation::Right: return {0, 1, -1, 0, h, 0};  // turned a quarter clockwise
    case ImageOrientation::UpMirrored: return {-1, 0, 0, 1, w, 0};
    case ImageOrientation::DownMirrored: return {1, 0, 0, -1, 0, h};
    case ImageOrientation::LeftMirrored: return {0, -1, -1, 0, h, w};
    case ImageOrientation::RightMirrored: return {0, 1, 1, 0, 0, 0};
  }
  return {};
}
