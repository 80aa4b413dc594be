#pragma once
// Test support: small images made pixel by pixel from straight 0xAARRGGBB values, for tests of
// image work that read results back with Image::pixel. Test thread.

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Drawing/ImageJPEG.h"
#include "support/TemporaryDataRoot.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

// `width` x `height` pixels at `scale`, each pixel from `pixelAt(x, y)`.
inline ui::ImagePtr imageWithPixels(int width, int height, const std::function<uint32_t(int, int)>& pixelAt,
                                    double scale = 1) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(s);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + size_t(y) * cairo_image_surface_get_stride(s));
    for (int x = 0; x < width; ++x) {
      const uint32_t v = pixelAt(x, y), a = v >> 24;
      auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
      line[x] = a << 24 | pm(v >> 16 & 255) << 16 | pm(v >> 8 & 255) << 8 | pm(v & 255);
    }
  }
  cairo_surface_mark_dirty(s);
  ui::ImagePtr image = ui::Image::fromSurface(s, scale);
  cairo_surface_destroy(s);
  return image;
}

inline ui::ImagePtr solidImage(int width, int height, uint32_t argb, double scale = 1) {
  return imageWithPixels(width, height, [argb](int, int) { return argb; }, scale);
}

// 16 x 8 pixels, each another colour and alpha (some clear, some opaque): a lossy or
// alpha-dropping round trip shows in it.
inline ui::ImagePtr translucentGradient() {
  return imageWithPixels(16, 8, [](int x, int y) {
    const uint32_t a = x == 0 ? 0 : x == 15 ? 255 : uint32_t(x * 16 + y);
    return a << 24 | uint32_t(x * 15) << 16 | uint32_t(y * 30) << 8 | uint32_t(255 - x * 7);
  });
}

// Every pixel (premultiplied as drawn) of `image` drawn at its own size, scale 1, onto clear.
inline std::vector<uint32_t> drawnPixels(const ui::Image& image) {
  ui::ImageContext context(image.size(), 1);
  context.canvas().drawImage(image, {0, 0, image.size().width, image.size().height});
  const ui::ImagePtr result = context.image();
  cairo_surface_t* s = result->surface();
  cairo_surface_flush(s);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + size_t(y) * cairo_image_surface_get_stride(s));
    pixels.insert(pixels.end(), line, line + cairo_image_surface_get_width(s));
  }
  return pixels;
}

// The bytes of a PNG file of a solid picture, as a server would send it.
inline std::string solidPngBytes(int width, int height, uint32_t argb) {
  TemporaryFolder folder;
  const auto file = folder.path() / "picture.png";
  if (!solidImage(width, height, argb)->writePng(file.string())) return {};
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Both pictures there, of one pixel size and scale, every pixel the same (a kept copy of a picture).
inline bool samePixels(const ui::ImagePtr& a, const ui::ImagePtr& b) {
  if (!a || !b || a->scale() != b->scale() || a->pixelWidth() != b->pixelWidth() || a->pixelHeight() != b->pixelHeight())
    return false;
  for (int y = 0; y < a->pixelHeight(); ++y)
    for (int x = 0; x < a->pixelWidth(); ++x)
      if (a->pixel(x, y) != b->pixel(x, y)) return false;
  return true;
}

// A JPEG (quality 0.9) of `width` x `height` in four quarters, red, green above blue, white, so a
// decode at another size, turned or shifted, shows in the colour at each quarter's middle.
inline std::vector<uint8_t> quartersJpeg(int width, int height) {
  const auto image = imageWithPixels(width, height, [width, height](int x, int y) {
    const bool right = x >= width / 2, lower = y >= height / 2;
    return lower ? (right ? 0xFFFFFFFFu : 0xFF0000FFu) : (right ? 0xFF00FF00u : 0xFFFF0000u);
  });
  const auto jpeg = ui::jpegRepresentation(*image, 0.9);
  return jpeg ? std::vector<uint8_t>(jpeg->begin(), jpeg->end()) : std::vector<uint8_t>{};
}

// `jpeg` with an Exif block that tags it as turned a quarter clockwise (as cameras do), or with the
// orientation given (1: upright).
inline std::vector<uint8_t> withOrientationTag(std::vector<uint8_t> jpeg, uint8_t orientation = 6) {
  const std::vector<uint8_t> app1 = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,
                                     'M', 'M', 0x00, 0x2A, 0, 0, 0, 8,  // big-endian TIFF, first IFD at 8
                                     0x00, 0x01,                        // one entry:
                                     0x01, 0x12, 0x00, 0x03, 0, 0, 0, 1, 0x00, orientation, 0, 0,
                                     0, 0, 0, 0};
  jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
  return jpeg;
}

inline bool writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

inline int alphaOf(uint32_t argb) { return int(argb >> 24); }
inline int redOf(uint32_t argb) { return int(argb >> 16 & 255); }
inline int greenOf(uint32_t argb) { return int(argb >> 8 & 255); }
inline int blueOf(uint32_t argb) { return int(argb & 255); }

}  // namespace testsupport
