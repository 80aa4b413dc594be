#include "CATEGORY/UIImage+NEAQRCode.h"

#include "Foundation/Log.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Application/Screen.h"

#include <cairo.h>
#include <qrencode.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinimumSize = 256, kMaximumSize = 800;
constexpr uint32_t kLightThreshold = 0x999999;
constexpr int kBorder = 1;

uint8_t channelByteOf(double component) { return static_cast<uint8_t>(std::clamp(component, 0.0, 1.0) * 255); }

// Premultiplied native ARGB from straight bytes.
uint32_t premultiplied(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
  return uint32_t(a) << 24 | pm(r) << 16 | pm(g) << 8 | pm(b);
}

uint32_t* row(cairo_surface_t* s, int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + size_t(y) * cairo_image_surface_get_stride(s));
}

void finish(const QRCodeCompletion& completion, ui::ImagePtr image) {
  if (completion) completion(std::move(image));
}

}  // namespace

std::optional<QRCodeMatrix> qrCodeMatrixWithMessage(std::string_view message) {
  if (message.empty()) return std::nullopt;
  QRcode* code = QRcode_encodeData(int(message.size()), reinterpret_cast<const unsigned char*>(message.data()), 0,
                                   QR_ECLEVEL_M);
  if (!code) return std::nullopt;
  QRCodeMatrix matrix;
  matrix.width = code->width + 2 * kBorder;
  matrix.dark.assign(size_t(matrix.width) * size_t(matrix.width), 0);
  for (int y = 0; y < code->width; ++y)
    for (int x = 0; x < code->width; ++x)
      matrix.dark[size_t(y + kBorder) * size_t(matrix.width) + size_t(x + kBorder)] =
          code->data[size_t(y) * size_t(code->width) + size_t(x)] & 1;
  QRcode_free(code);
  return matrix;
}

void gd_QRCodeImageWithQRCodeImageSize(double size, const std::optional<ui::Color>& qrCodeImageColor,
                                       const std::optional<ui::Color>& qrCodeBgImageColor,
                                       const ui::ImagePtr& centerImage, std::string_view codeMessage,
                                       const QRCodeCompletion& completion) {
  auto matrix = qrCodeMatrixWithMessage(codeMessage);
  if (!matrix) {
    foundation::log::warn("QR code: a message of {} bytes cannot be encoded", codeMessage.size());
    finish(completion, nullptr);
    return;
  }
  createNonInterpolatedUIImageFormCIImage(*matrix, size, qrCodeImageColor, qrCodeBgImageColor, centerImage,
                                          completion);
}

void createNonInterpolatedUIImageFormCIImage(const QRCodeMatrix& image, double size,
                                             const std::optional<ui::Color>& color,
                                             const std::optional<ui::Color>& bgColor,
                                             const ui::ImagePtr& centerImage, const QRCodeCompletion& completion) {
  if (image.width <= 0) {
    finish(completion, nullptr);
    return;
  }
  // Not a number counts as the smallest size.
  size = !(size > kMinimumSize) ? kMinimumSize : size >= kMaximumSize ? kMaximumSize : size;
  const double scale = size / image.width;
  const int pixels = int(std::lround(image.width * scale));
  ui::ImageContext context = ui::ImageContext::pixels(pixels, pixels);
  if (!context.valid()) {
    finish(completion, nullptr);
    return;
  }
  cairo_surface_t* s = context.surface();
  cairo_surface_flush(s);
  // Nearest module for every pixel: hard edges, whatever the scale.
  for (int y = 0; y < pixels; ++y) {
    uint32_t* line = row(s, y);
    const int my = std::min(image.width - 1, int(y / scale));
    for (int x = 0; x < pixels; ++x) {
      const int mx = std::min(image.width - 1, int(x / scale));
      line[x] = image.isDark(mx, my) ? 0xFF000000u : 0xFFFFFFFFu;
    }
  }
  cairo_surface_mark_dirty(s);
  ui::ImagePtr grey = context.takeImage();

  const bool plain = color == ui::Color::black() && bgColor == ui::Color::whiteColor();
  if (plain) {
    addSubImage(grey, centerImage, completion);
  } else {
    imageBlackToTransparent(grey, color, bgColor, centerImage, completion);
  }
}

void imageBlackToTransparent(const ui::ImagePtr& image, const std::optional<ui::Color>& color,
                             const std::optional<ui::Color>& bgColor, const ui::ImagePtr& centerImage,
                             const QRCodeCompletion& completion) {
  if (!image) {
    finish(completion, nullptr);
    return;
  }
  const ui::Color dark = color.value_or(ui::Color::black()), light = bgColor.value_or(ui::Color::whiteColor());
  const uint32_t darkPixel = premultiplied(channelByteOf(dark.red), channelByteOf(dark.green), channelByteOf(dark.blue), channelByteOf(dark.alpha));
  const uint32_t lightPixel =
      premultiplied(channelByteOf(light.red), channelByteOf(light.green), channelByteOf(light.blue), channelByteOf(light.alpha));
  const int w = image->pixelWidth(), h = image->pixelHeight();
  ui::ImageContext context = ui::ImageContext::pixels(w, h);
  if (!context.valid()) {
    finish(completion, nullptr);
    return;
  }
  cairo_surface_t* s = context.surface();
  cairo_surface_flush(s);
  for (int y = 0; y < h; ++y) {
    uint32_t* line = row(s, y);
    for (int x = 0; x < w; ++x) line[x] = (image->pixel(x, y) & 0xFFFFFF) >= kLightThreshold ? lightPixel : darkPixel;
  }
  cairo_surface_mark_dirty(s);
  addSubImage(context.takeImage(), centerImage, completion);
}

void addSubImage(const ui::ImagePtr& image, const ui::ImagePtr& sub, const QRCodeCompletion& completion) {
  if (!image || !sub) {
    finish(completion, image);
    return;
  }
  const int w = image->pixelWidth(), h = image->pixelHeight();
  ui::ImageContext context = ui::ImageContext::pixels(w, h);
  if (!context.valid()) {
    finish(completion, image);
    return;
  }
  context.drawImage(*image, {0, 0, double(w), double(h)});
  const int subWidth = int(sub->size().width), subHeight = int(sub->size().height);
  context.drawImage(*sub, {double((w - subWidth) / 2), double((h - subHeight) / 2), double(subWidth), double(subHeight)});
  finish(completion, context.takeImage());
}

ui::ImagePtr roundedCornerImageWithCornerRadius(const ui::ImagePtr& image, double radius) {
  if (!image) return nullptr;
  const ui::Size size = image->size();
  const double shorter = std::min(size.width, size.height);
  if (radius < 0) radius = 0;
  if (radius > shorter) radius = shorter / 2;
  ui::ImageContext context(size, ui::Screen::mainScreen().scale());
  if (!context.valid()) return nullptr;
  context.canvas().clip(ui::Path::roundedRect({{0, 0}, size}, radius));
  context.drawImage(*image, {{0, 0}, size});
  return context.takeImage();
}
