#pragma once
// Recolouring one exact colour of a picture (a flat icon's fill) to another. No state; the
// caller's thread.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Image.h"

// A bitmap of the image's pixels in `toColor`, with the image drawn over it except the pixels of
// exactly `fromColor` (red, green and blue times 255, truncated), which so show `toColor`. Keeps the
// image's scale.
ui::ImagePtr mx_imageWithChangingColor(const ui::ImagePtr& image, const ui::Color& fromColor, const ui::Color& toColor);
