#include "CATEGORY/UIImage+ImageEffects.h"

#include "Foundation/Log.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Application/Screen.h"

#include <cairo.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

uint32_t channel(uint32_t pixel, int i) { return pixel >> (8 * i) & 0xFF; }

}  // namespace

ui::ImagePtr mx_applyLightEffect(const ui::ImagePtr& image) {
  return mx_applyBlurWithRadius(image, 17, ui::Color::white(0.3, 0.5), 1.8, nullptr);
}

ui::ImagePtr mx_applyExtraLightEffect(const ui::ImagePtr& image) {
  return mx_applyBlurWithRadius(image, 20, ui::Color::white(0.97, 0.82), 1.8, nullptr);
}

ui::ImagePtr mx_applyDarkEffect(const ui::ImagePtr& image) {
  return mx_applyBlurWithRadius(image, 20, ui::Color::white(0.11, 0.73), 1.8, nullptr);
}

ui::ImagePtr mx_applyBlurEffectWithColor(const ui::ImagePtr& image, const ui::Color& tintColor) {
  return mx_applyBlurWithRadius(image, 15, tintColor, 1.8, nullptr);
}

ui::ImagePtr mx_applyTintEffectWithColor(const ui::ImagePtr& image, const ui::Color& tintColor) {
  return mx_applyBlurWithRadius(image, 10, tintColor.withAlpha(0.6), -1, nullptr);
}

unsigned blurBoxSize(double radiusInPixels) {
  // Past the largest bitmap a box cannot grow the blur any more.
  radiusInPixels = std::clamp(radiusInPixels, 0.0, 65536.0);
  auto d = static_cast<unsigned>(std::floor(radiusInPixels * 3 * std::sqrt(2 * std::numbers::pi) / 4 + 0.5));
  return d % 2 == 0 ? d + 1 : d;
}

void boxConvolve(const uint32_t* source, uint32_t* destination, int width, int height, int stride, unsigned d) {
  if (width <= 0 || height <= 0) return;
  const int half = int(d / 2);
  const int64_t area = int64_t(d) * d;
  // Exact window sums in memory for one row: the column sums of the rows in the window
  // move down one row at a time, each row's own window sums made as it enters or leaves.
  std::vector<int64_t> columns(size_t(width) * 4, 0);
  auto addRow = [&](int y, int64_t sign) {
    const uint32_t* line = source + size_t(std::clamp(y, 0, height - 1)) * size_t(stride);
    auto at = [&](int x) { return line[std::clamp(x, 0, width - 1)]; };
    int64_t sum[4] = {0, 0, 0, 0};
    for (int k = -half; k <= half; ++k)
      for (int c = 0; c < 4; ++c) sum[c] += channel(at(k), c);
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < 4; ++c) columns[size_t(x) * 4 + size_t(c)] += sign * sum[c];
      const uint32_t out = at(x - half), in = at(x + half + 1);
      for (int c = 0; c < 4; ++c) sum[c] += int64_t(channel(in, c)) - int64_t(channel(out, c));
    }
  };
  for (int k = -half; k <= half; ++k) addRow(k, 1);
  for (int y = 0; y < height; ++y) {
    uint32_t* line = destination + size_t(y) * size_t(stride);
    for (int x = 0; x < width; ++x) {
      uint32_t pixel = 0;
      for (int c = 0; c < 4; ++c)
        pixel |= uint32_t((columns[size_t(x) * 4 + size_t(c)] + area / 2) / area) << (8 * c);
      line[x] = pixel;
    }
    if (y + 1 < height) {
      addRow(y + half + 1, 1);
      addRow(y - half, -1);
    }
  }
}

void saturationMatrix(double s, int16_t matrix[16]) {
  const double m[16] = {
      0.0722 + 0.9278 * s, 0.0722 - 0.0722 * s, 0.0722 - 0.0722 * s, 0,
      0.7152 - 0.7152 * s, 0.7152 + 0.2848 * s, 0.7152 - 0.7152 * s, 0,
      0.2126 - 0.2126 * s, 0.2126 - 0.2126 * s, 0.2126 + 0.7873 * s, 0,
      0,                   0,                   0,                   1,
  };
  for (int i = 0; i < 16; ++i) matrix[i] = static_cast<int16_t>(std::lround(m[i] * 256));
}

void applyColorMatrix(const uint32_t* source, uint32_t* destination, int width, int height, int stride,
                      const int16_t matrix[16]) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t in = source[size_t(y) * size_t(stride) + size_t(x)];
      int32_t out[4];
      for (int j = 0; j < 4; ++j) {
        int32_t sum = 0;
        for (int i = 0; i < 4; ++i) sum += int32_t(channel(in, i)) * matrix[i * 4 + j];
        out[j] = std::clamp(sum / 256, 0, 255);
      }
      // Premultiplied colour never exceeds its alpha.
      uint32_t pixel = uint32_t(out[3]) << 24;
      for (int j = 0; j < 3; ++j) pixel |= uint32_t(std::min(out[j], out[3])) << (8 * j);
      destination[size_t(y) * size_t(stride) + size_t(x)] = pixel;
    }
  }
}

ui::ImagePtr mx_applyBlurWithRadius(const ui::ImagePtr& image, double blurRadius,
                                    const std::optional<ui::Color>& tintColor, double saturationDeltaFactor,
                                    const ui::ImagePtr& maskImage) {
  if (!image) return nullptr;
  const ui::Size size = image->size();
  if (size.width < 1 || size.height < 1) {
    foundation::log::error("*** error: invalid size: ({:.2f} x {:.2f}). Both dimensions must be >= 1: {} x {} pixels",
                           size.width, size.height, image->pixelWidth(), image->pixelHeight());
    return nullptr;
  }
  if (!image->surface()) {
    foundation::log::error("*** error: image must be backed by a bitmap");
    return nullptr;
  }
  if (maskImage && !maskImage->surface()) {
    foundation::log::error("*** error: maskImage must be backed by a bitmap");
    return nullptr;
  }
  const double scale = ui::Screen::mainScreen().scale();
  const ui::Rect all{{0, 0}, size};
  const bool blur = blurRadius > FLT_EPSILON;
  const bool saturate = std::abs(saturationDeltaFactor - 1) > FLT_EPSILON;

  ui::ImagePtr effect;
  if (blur || saturate) {
    ui::ImageContext first(size, scale), second(size, scale);
    if (!first.valid() || !second.valid()) return nullptr;
    first.drawImage(*image, all);
    cairo_surface_flush(first.surface());
    const int w = first.pixelWidth(), h = first.pixelHeight();
    const int stride = cairo_image_surface_get_stride(first.surface()) / 4;
    auto* a = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(first.surface()));
    auto* b = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(second.surface()));
    cairo_surface_flush(second.surface());
    bool resultInSecond = false;
    if (blur) {
      // A box wider than twice the bitmap averages the same edge-extended pixels.
      const unsigned d = std::min(blurBoxSize(blurRadius * scale), unsigned(2 * std::max(w, h) + 1));
      boxConvolve(a, b, w, h, stride, d);
      boxConvolve(b, a, w, h, stride, d);
      boxConvolve(a, b, w, h, stride, d);
      resultInSecond = true;
    }
    if (saturate) {
      int16_t matrix[16];
      saturationMatrix(saturationDeltaFactor, matrix);
      if (resultInSecond) {
        applyColorMatrix(b, a, w, h, stride, matrix);
      } else {
        applyColorMatrix(a, b, w, h, stride, matrix);
      }
      resultInSecond = !resultInSecond;
    }
    cairo_surface_mark_dirty(first.surface());
    cairo_surface_mark_dirty(second.surface());
    effect = resultInSecond ? second.image() : first.image();
  }

  ui::ImageContext output(size, scale);
  if (!output.valid()) return nullptr;
  output.drawImage(*image, all);
  if (effect) {
    if (maskImage) {
      // Only where the mask is opaque: its alpha, stretched over the image, limits the copy (the
      // source stays locked to the space it was set in).
      cairo_t* cr = output.cairo();
      cairo_push_group(cr);
      output.drawImage(*effect, all);
      cairo_pop_group_to_source(cr);
      cairo_save(cr);
      cairo_scale(cr, size.width / maskImage->pixelWidth(), size.height / maskImage->pixelHeight());
      cairo_mask_surface(cr, maskImage->surface(), 0, 0);
      cairo_restore(cr);
    } else {
      output.drawImage(*effect, all);
    }
  }
  if (tintColor) output.fill(*tintColor);
  return output.image();
}
