#include "UIKit/Drawing/ImageJPEG.h"

#include "UIKit/Drawing/JpegRowEncode.h"
#include "UIKit/Drawing/PixbufSurface.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ui {
namespace {

using PixbufPtr = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

// Premultiplied colour over white: c + (255 - a).
guchar overWhite(unsigned premultiplied, unsigned alpha) {
  return static_cast<guchar>(std::min(255u, premultiplied + 255 - alpha));
}

// The surface's pixels over white as RGB.
PixbufPtr rgbOfSurface(cairo_surface_t* surface) {
  PixbufPtr none(nullptr, &g_object_unref);
  if (!surface || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return none;
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  if (w <= 0 || h <= 0) return none;
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  PixbufPtr pb(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h), &g_object_unref);
  if (!pb) return none;
  guchar* out = gdk_pixbuf_get_pixels(pb.get());
  const int outStride = gdk_pixbuf_get_rowstride(pb.get());
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24;
      guchar* o = out + y * outStride + x * 3;
      o[0] = overWhite((p >> 16) & 0xFF, a);
      o[1] = overWhite((p >> 8) & 0xFF, a);
      o[2] = overWhite(p & 0xFF, a);
    }
  }
  return pb;
}

// A decode of encoded bytes as RGB over white, with the arithmetic the surface path has (the
// colour premultiplied as a surface keeps it, then over white): the same bytes either way.
PixbufPtr rgbOfBytes(const std::vector<uint8_t>& bytes) {
  PixbufPtr pb(pixbufFromBytes(bytes), &g_object_unref);
  if (!pb || !gdk_pixbuf_get_has_alpha(pb.get())) return pb;
  PixbufPtr none(nullptr, &g_object_unref);
  if (gdk_pixbuf_get_n_channels(pb.get()) != 4 || gdk_pixbuf_get_bits_per_sample(pb.get()) != 8) return none;
  const int w = gdk_pixbuf_get_width(pb.get()), h = gdk_pixbuf_get_height(pb.get());
  PixbufPtr rgb(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h), &g_object_unref);
  if (!rgb) return none;
  const guint8* in = gdk_pixbuf_read_pixels(pb.get());
  const int inStride = gdk_pixbuf_get_rowstride(pb.get());
  guchar* out = gdk_pixbuf_get_pixels(rgb.get());
  const int outStride = gdk_pixbuf_get_rowstride(rgb.get());
  for (int y = 0; y < h; ++y) straightRowOverWhite(in + y * inStride, out + y * outStride, w);
  return rgb;
}

// The quality as gdk-pixbuf's saver takes it: 1 to 100.
int qualityPercent(double quality) {
  return std::max(1, static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100)));
}

std::optional<std::string> encodedAsJpeg(GdkPixbuf* pb, int quality) {
  if (!pb) return std::nullopt;
  const std::string qualityText = std::to_string(quality);
  gchar* buffer = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  if (!gdk_pixbuf_save_to_buffer(pb, &buffer, &size, "jpeg", &error, "quality", qualityText.c_str(), nullptr)) {
    if (error) g_error_free(error);
    return std::nullopt;
  }
  std::string bytes(buffer, size);
  g_free(buffer);
  return bytes;
}

}  // namespace

std::optional<std::string> jpegRepresentation(const Image& image, double quality) {
  const int q = qualityPercent(quality);
  // A picture kept as its bytes (a picked photo) is read and written a row at a time where its
  // kind allows, else decoded for this encode alone: its surface would keep the whole decode for
  // as long as the picture lives.
  if (const auto* bytes = image.encodedBytes()) {
    if (auto rows = jpegFromEncodedRows(*bytes, q)) return rows;
    return encodedAsJpeg(rgbOfBytes(*bytes).get(), q);
  }
  return encodedAsJpeg(rgbOfSurface(image.surface()).get(), q);
}

}  // namespace ui
