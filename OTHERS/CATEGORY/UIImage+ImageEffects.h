#pragma once
// Frosted-glass effects: a box blur approximating a Gaussian of the radius, a saturation change
// and a tint fill over the image, with five presets. No state; main thread (reads the main
// screen's scale).

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Image.h"

#include <optional>

// Radius 17, white 0.3 at alpha 0.5, saturation 1.8.
ui::ImagePtr mx_applyLightEffect(const ui::ImagePtr& image);
// Radius 20, white 0.97 at alpha 0.82, saturation 1.8.
ui::ImagePtr mx_applyExtraLightEffect(const ui::ImagePtr& image);
// Radius 20, white 0.11 at alpha 0.73, saturation 1.8.
ui::ImagePtr mx_applyDarkEffect(const ui::ImagePtr& image);
// Radius 15, the colour as tint, saturation 1.8.
ui::ImagePtr mx_applyBlurEffectWithColor(const ui::ImagePtr& image, const ui::Color& tintColor);
// Radius 10, the colour at alpha 0.6 as tint, saturation -1.
ui::ImagePtr mx_applyTintEffectWithColor(const ui::ImagePtr& image, const ui::Color& tintColor);

// The image redrawn at the main screen's scale, the blurred and saturated copy over it (only
// where the mask is opaque, when one is given), then the tint filled over everything. Blurs only
// for a radius above the single-precision epsilon, changes saturation only when the factor is
// that far from 1. Nothing, with a log line, for an image under 1 x 1 point.
ui::ImagePtr mx_applyBlurWithRadius(const ui::ImagePtr& image, double blurRadius,
                                    const std::optional<ui::Color>& tintColor, double saturationDeltaFactor,
                                    const ui::ImagePtr& maskImage);

// The pieces, on premultiplied 32-bit pixels (exposed for their own tests) ---

// The box side for a blur radius in pixels: floor(r x 3 x sqrt(2 pi) / 4 + 0.5), made odd.
unsigned blurBoxSize(double radiusInPixels);
// One pass of a d x d box average with the edge pixels extended.
void boxConvolve(const uint32_t* source, uint32_t* destination, int width, int height, int strideInPixels, unsigned d);
// The saturation matrix times 256, rounded, as sixteen entries row by row (source channel by
// destination channel, blue, green, red, alpha).
void saturationMatrix(double s, int16_t matrix[16]);
void applyColorMatrix(const uint32_t* source, uint32_t* destination, int width, int height, int strideInPixels,
                      const int16_t matrix[16]);
