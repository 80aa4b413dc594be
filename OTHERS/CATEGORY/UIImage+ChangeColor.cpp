#include "CATEGORY/UIImage+ChangeColor.h"

#include "UIKit/Drawing/ImageContext.h"

#include <cairo.h>

#include <algorithm>

namespace {

uint32_t byteOf(double c) { return static_cast<uint32_t>(std::clamp(c, 0.0, 1.0) * 255); }

}  // namespace

ui::ImagePtr mx_imageWithChangingColor(const ui::ImagePtr& image, const ui::Color& fromColor, const ui::Color& toColor) {
  if (!image) return nullptr;
  const int w = image->pixelWidth(), h = image->pixelHeight();
  // The image with the source colour's pixels cleared.
  ui::ImageContext masked = ui::ImageContext::pixels(w, h);
  ui::ImageContext result(image->size(), image->scale());
  if (!masked.valid() || !result.valid()) return nullptr;
  const uint32_t from = byteOf(fromColor.red) << 16 | byteOf(fromColor.green) << 8 | byteOf(fromColor.blue);
  cairo_surface_t* s = masked.surface();
  cairo_surface_flush(s);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + size_t(y) * cairo_image_surface_get_stride(s));
    for (int x = 0; x < w; ++x) {
      const uint32_t straight = image->pixel(x, y);
      if ((straight & 0xFFFFFF) == from) continue;  // stays clear
      const uint32_t a = straight >> 24;
      auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
      line[x] = a << 24 | pm(straight >> 16 & 255) << 16 | pm(straight >> 8 & 255) << 8 | pm(straight & 255);
    }
  }
  cairo_surface_mark_dirty(s);
  result.fill(toColor);
  auto maskedImage = masked.image();
  result.drawImage(*maskedImage, {{0, 0}, image->size()});
  return result.image();
}
