#include "Media/MovieFrameImage.h"

#include <cairo.h>

#include <cstring>

namespace media {

ImageOrientation orientationOfTransform(const MovieTransform& t) {
  if (t.a == 0 && t.b == 1 && t.c == -1 && t.d == 0) return ImageOrientation::Right;
  if (t.a == 0 && t.b == -1 && t.c == 1 && t.d == 0) return ImageOrientation::Left;
  if (t.a == -1 && t.b == 0 && t.c == 0 && t.d == -1) return ImageOrientation::Down;
  return ImageOrientation::Up;
}

PixelBuffer turnedPixelBuffer(const PixelBuffer& frame, ImageOrientation orientation) {
  const int w = frame.width, h = frame.height;
  if (w <= 0 || h <= 0 || frame.bytesPerRow < w * 4 ||
      frame.bytes.size() < static_cast<std::size_t>(frame.bytesPerRow) * h)
    return {};
  const bool turned = orientation == ImageOrientation::Left || orientation == ImageOrientation::Right;
  PixelBuffer out{turned ? h : w, turned ? w : h, 0, {}};
  out.bytesPerRow = out.width * 4;
  out.bytes.resize(static_cast<std::size_t>(out.bytesPerRow) * out.height);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int ox = x, oy = y;
      switch (orientation) {
        case ImageOrientation::Up: break;
        case ImageOrientation::Down: ox = w - 1 - x; oy = h - 1 - y; break;
        case ImageOrientation::Right: ox = h - 1 - y; oy = x; break;  // a quarter turn clockwise
        case ImageOrientation::Left: ox = y; oy = w - 1 - x; break;
      }
      std::memcpy(&out.bytes[static_cast<std::size_t>(oy) * out.bytesPerRow + ox * 4],
                  frame.bytes.data() + static_cast<std::size_t>(y) * frame.bytesPerRow + x * 4, 4);
    }
  return out;
}

ui::ImagePtr imageOfPixelBuffer(const PixelBuffer& frame, ImageOrientation orientation) {
  const PixelBuffer upright = turnedPixelBuffer(frame, orientation);
  if (upright.bytes.empty()) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, upright.width, upright.height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  unsigned char* out = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Cairo's ARGB32 is premultiplied and native-endian: the frame's BGRA bytes on little-endian.
  for (int y = 0; y < upright.height; ++y)
    std::memcpy(out + static_cast<std::size_t>(y) * stride,
                upright.bytes.data() + static_cast<std::size_t>(y) * upright.bytesPerRow,
                static_cast<std::size_t>(upright.bytesPerRow));
  cairo_surface_mark_dirty(surface);
  auto image = ui::Image::fromSurface(surface);
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace media
