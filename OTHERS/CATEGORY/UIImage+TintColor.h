#pragma once
// Icons recoloured to theme colours: the colour takes the icon's shape (its alpha), and a fraction
// lets the icon's own colours show through. No state; main thread (reads the main screen's scale).

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Image.h"

#include <optional>

// `mx_imageTintedWithColor(image, color, 0)`.
ui::ImagePtr mx_imageTintedWithColor(const ui::ImagePtr& image, const std::optional<ui::Color>& color);
// The image itself without a colour. Otherwise a new image of its size at the main screen's scale:
// the colour masked by the image's alpha, then the image over it at `fraction` (0 to 1) where
// it is opaque.
ui::ImagePtr mx_imageTintedWithColor(const ui::ImagePtr& image, const std::optional<ui::Color>& color,
                                     double fraction);
