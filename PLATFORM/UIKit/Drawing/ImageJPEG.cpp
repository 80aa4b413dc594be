#include "UIKit/Drawing/ImageJPEG.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ui {

std::optional<std::string> jpegRepresentation(const Image& image, double quality) {
  cairo_surface_t* surface = image.surface();
  if (!surface || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return std::nullopt;
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  if (w <= 0 || h <= 0) return std::nullopt;
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);

  std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> pb(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h), &g_object_unref);
  if (!pb) return std::nullopt;
  guchar* out = gdk_pixbuf_get_pixels(pb.get());
  const int outStride = gdk_pixbuf_get_rowstride(pb.get());
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      // Premultiplied ARGB over white: c + (255 - a).
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24;
      guchar* o = out + y * outStride + x * 3;
      o[0] = static_cast<guchar>(std::min(255u, ((p >> 16) & 0xFF) + 255 - a));
      o[1] = static_cast<guchar>(std::min(255u, ((p >> 8) & 0xFF) + 255 - a));
      o[2] = static_cast<guchar>(std::min(255u, (p & 0xFF) + 255 - a));
    }
  }
  const int q = static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100));
  const std::string qualityText = std::to_string(std::max(q, 1));
  gchar* buffer = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  if (!gdk_pixbuf_save_to_buffer(pb.get(), &buffer, &size, "jpeg", &error, "quality", qualityText.c_str(), nullptr)) {
    if (error) g_error_free(error);
    return std::nullopt;
  }
  std::string bytes(buffer, size);
  g_free(buffer);
  return bytes;
}

}  // namespace ui
