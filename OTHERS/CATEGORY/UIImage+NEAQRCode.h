#pragma once
// QR code images (invite posters, the invite-code alert, share cards, deposit addresses): the
// message encoded at error-correction level M, drawn with hard module edges at 256 to 800 pixels,
// recoloured, with an optional centre image; and rounded-corner copies of an image. No state; the
// caller's thread, and the completions run there before the call returns.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Image.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

using QRCodeCompletion = std::function<void(ui::ImagePtr)>;

// The encoder's output: a square of modules, a one-module light border included.
struct QRCodeMatrix {
  int width = 0;
  std::vector<uint8_t> dark;  // row by row, 1 for a dark module
  bool isDark(int x, int y) const { return dark[size_t(y) * size_t(width) + size_t(x)] != 0; }
};

// The message's UTF-8 bytes at level M; none for an empty message or one too long for a code.
std::optional<QRCodeMatrix> qrCodeMatrixWithMessage(std::string_view message);

// The whole pipeline. Modules and background default to black and white; the completion gets no
// image (and the log a line) when the message cannot be encoded.
void gd_QRCodeImageWithQRCodeImageSize(double size, const std::optional<ui::Color>& qrCodeImageColor,
                                       const std::optional<ui::Color>& qrCodeBgImageColor,
                                       const ui::ImagePtr& centerImage, std::string_view codeMessage,
                                       const QRCodeCompletion& completion);
// Renders the modules black on white at the clamped size (256 to 800 pixels, square, no
// smoothing), then recolours unless the colours are opaque black on opaque white.
void createNonInterpolatedUIImageFormCIImage(const QRCodeMatrix& image, double size,
                                             const std::optional<ui::Color>& color,
                                             const std::optional<ui::Color>& bgColor,
                                             const ui::ImagePtr& centerImage, const QRCodeCompletion& completion);
// Light pixels (RGB at least 0x999999) take the background colour, the others the module colour,
// alpha included (a clear background leaves the light modules transparent).
void imageBlackToTransparent(const ui::ImagePtr& image, const std::optional<ui::Color>& color,
                             const std::optional<ui::Color>& bgColor, const ui::ImagePtr& centerImage,
                             const QRCodeCompletion& completion);
// Draws `sub` unscaled (its points as pixels) at the integer centre of `image`; without `sub`
// the completion gets `image` itself.
void addSubImage(const ui::ImagePtr& image, const ui::ImagePtr& sub, const QRCodeCompletion& completion);

// The image clipped to a rounded rectangle of its own size at the main screen's scale; a negative
// radius is 0, one above the shorter side is half the shorter side.
ui::ImagePtr roundedCornerImageWithCornerRadius(const ui::ImagePtr& image, double radius);
