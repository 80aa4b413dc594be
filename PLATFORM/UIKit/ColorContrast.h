#pragma once
// How readable one colour is on another, by the accessibility guidelines' relative luminance and
// contrast ratio, and tones of a colour that reach a wanted ratio. No state; any thread.

#include "UIKit/Drawing/Color.h"

namespace ui {

// The ratios text needs: body text, and large text (18 points, or 14 points bold).
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;

// 0 for black to 1 for white; alpha is not looked at.
double relativeLuminance(const Color& color);
// `top` drawn over `bottom` (source over, in sRGB as the renderer blends).
Color compositeOver(const Color& top, const Color& bottom);
// From 1 (same luminance) to 21 (black on white). `foreground` is composited over `background`
// first; `background` is taken as opaque (composite a translucent one over its own ground first).
double contrastRatio(const Color& foreground, const Color& background);
// The ratio a text of this size and weight must reach.
double requiredTextContrast(double pointSize, bool bold);

// The lightest tone of `color`'s hue (its HSL lightness lowered; hue, saturation and alpha kept,
// components on whole 8-bit steps) that reaches `ratio` on `background`; `color` itself when it
// already does. Where no tone does, the darkest one (black at `color`'s alpha).
Color darkenedToContrast(const Color& color, const Color& background, double ratio);
// The same, lightness raised: for text on a dark ground. Where no tone does, white.
Color lightenedToContrast(const Color& color, const Color& background, double ratio);

}  // namespace ui
