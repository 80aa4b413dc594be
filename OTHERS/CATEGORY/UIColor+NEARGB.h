#pragma once
// Brightness steps and 0-255 components of colours, for highlights and pixel work. No state; any
// thread.

#include "UIKit/Drawing/Color.h"

// Components times 255, not rounded.
struct RGBA {
  double red = 0, green = 0, blue = 0, alpha = 0;
};

RGBA getRGBA(const ui::Color& color);
// Brightness times 1.3 (capped at 1) or times 0.75; hue, saturation and alpha kept.
ui::Color lighterColor(const ui::Color& color);
ui::Color darkerColor(const ui::Color& color);
