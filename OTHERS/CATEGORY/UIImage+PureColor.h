#pragma once
// Solid-colour images: bar backgrounds, bar shadow lines and button backgrounds, which the bars
// and buttons stretch. No state; main thread (reads the main screen's scale).

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"

// 3 x 3 points of the colour at the main screen's scale, not opaque.
ui::ImagePtr mx_imageWithPureColor(const ui::Color& color);
ui::ImagePtr mx_imageWithPureColor(const ui::Color& color, ui::Size size);
