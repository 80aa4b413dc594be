#pragma once
// Reading one pixel of an image as a colour (colour pickers, hit tests on shaped images). No state;
// any thread.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"

#include <optional>

// The colour at a point in pixels, straight (not premultiplied); clear where the pixel is fully
// transparent; none outside the bitmap.
std::optional<ui::Color> colorAtPixel(const ui::Image& image, ui::Point point);
