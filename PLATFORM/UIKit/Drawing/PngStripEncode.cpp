#include "UIKit/Drawing/PngStripEncode.h"

#include "Foundation/Clock.h"
#include "UIKit/Drawing/Image.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <utility>

namespace ui {
namespace {

// The same row conversions as Cairo's writer, so the same bytes come out.
void unpremultiplyRow(png_structp, png_row_infop row, png_bytep data) {
  for (png_size_t i = 0; i < row->rowbytes; i += 4) {
    std::uint8_t* b = &data[i];
    std::uint32_t pixel;
    std::memcpy(&pixel, b, sizeof pixel);
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) {
      b[0] = b[1] = b[2] = b[3] = 0;
    } else {
      b[0] = std::uint8_t((((pixel >> 16) & 0xff) * 255 + alpha / 2) / alpha);
      b[1] = std::uint8_t((((pixel >> 8) & 0xff) * 255 + alpha / 2) / alpha);
      b[2] = std::uint8_t(((pixel & 0xff) * 255 + alpha / 2) / alpha);
      b[3] = std::uint8_t(alpha);
    }
  }
}

void opaqueRowToBytes(png_structp, png_row_infop row, png_bytep data) {
  for (png_size_t i = 0; i < row->rowbytes; i += 4) {
    std::uint8_t* b = &data[i];
    std::uint32_t pixel;
    std::memcpy(&pixel, b, sizeof pixel);
    b[0] = std::uint8_t(pixel >> 16);
    b[1] = std::uint8_t(pixel >> 8);
    b[2] = std::uint8_t(pixel);
    b[3] = 0;
  }
}

void append(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}
void noFlush(png_structp) {}
[[noreturn]] void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quiet(png_structp, png_const_charp) {}

// One PNG being written; the libpng calls sit in functions with nothing to unwind, as its
// errors jump.
class Writer {
 public:
  Writer(std::vector<std::uint8_t>& out) : out_(out) {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, quiet);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~Writer() { png_destroy_write_struct(&png_, info_ ? &info_ : nullptr); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool begin(int width, int height, bool opaque) {
    if (!png_ || !info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_write_fn(png_, &out_, append, noFlush);
    png_set_IHDR(png_, info_, png_uint_32(width), png_uint_32(height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color_16 white{};
    white.gray = white.red = white.green = white.blue = 0xff;
    png_set_bKGD(png_, info_, &white);
    png_write_info(png_, info_);
    if (opaque) {
      png_set_write_user_transform_fn(png_, opaqueRowToBytes);
      png_set_filler(png_, 0, PNG_FILLER_AFTER);
    } else {
      png_set_write_user_transform_fn(png_, unpremultiplyRow);
    }
    return true;
  }

  bool rows(unsigned char* data, int stride, int count) {
    if (setjmp(png_jmpbuf(png_))) return false;
    for (int y = 0; y < count; ++y) png_write_row(png_, data + std::ptrdiff_t(y) * stride);
    return true;
  }

  bool end() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_write_end(png_, info_);
    return true;
  }

 private:
  std::vector<std::uint8_t>& out_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

bool opaqueRows(const unsigned char* data, int stride, int width, int count) {
  for (int y = 0; y < count; ++y) {
    const unsigned char* row = data + std::ptrdiff_t(y) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, row + 4 * x, sizeof pixel);
      if ((pixel >> 24) != 0xff) return false;
    }
  }
  return true;
}

constexpr int kStripMargin = 4;
thread_local bool wantsWhole = false;

std::vector<std::uint8_t> encodeWhole(int width, int height, const StripPainter& paint) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> whole(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  if (cairo_surface_status(whole.get()) != CAIRO_STATUS_SUCCESS) return {};
  cairo_t* cr = cairo_create(whole.get());
  paint(cr);
  cairo_destroy(cr);
  const auto image = Image::fromSurface(whole.get(), 1);
  return image ? image->pngData() : std::vector<std::uint8_t>{};
}

}  // namespace

void drawWholeNotInStrips() { wantsWhole = true; }

std::vector<std::uint8_t> encodePngInStrips(int width, int height, const StripPainter& paint, int stripRows) {
  // Cairo's own limit on a surface's side.
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || !paint) return {};
  stripRows = std::clamp(stripRows, 1, height);
  // Every strip and every pass shows one moment of whatever moves, as a single frame would.
  foundation::HeldTime oneMoment;
  // Each strip is drawn with a margin of rows above and below that is not kept: the edges of
  // shapes crossing a target's first or last row are rasterised a little differently there.
  const int margin = kStripMargin;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> strip(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, stripRows + 2 * margin), cairo_surface_destroy);
  if (cairo_surface_status(strip.get()) != CAIRO_STATUS_SUCCESS) return {};
  const int stride = cairo_image_surface_get_stride(strip.get());
  unsigned char* surfaceData = cairo_image_surface_get_data(strip.get());
  unsigned char* data = surfaceData + std::ptrdiff_t(margin) * stride;  // the strip's first kept row

  // Most pictures are opaque: written so at once, and only a picture found to have alpha is
  // drawn again, with it.
  for (const bool opaque : {true, false}) {
    std::vector<std::uint8_t> out;
    Writer writer(out);
    if (!writer.begin(width, height, opaque)) return {};
    bool hasAlpha = false;
    for (int top = 0; top < height && !hasAlpha; top += stripRows) {
      const int count = std::min(stripRows, height - top);
      cairo_surface_flush(strip.get());
      std::memset(surfaceData, 0, std::size_t(stride) * std::size_t(stripRows + 2 * margin));
      cairo_surface_mark_dirty(strip.get());
      // The strip keeps rows top.. of the picture; the painter draws as for the whole.
      cairo_surface_set_device_offset(strip.get(), 0, margin - top);
      cairo_t* cr = cairo_create(strip.get());
      wantsWhole = false;
      paint(cr);
      cairo_destroy(cr);
      cairo_surface_flush(strip.get());
      if (std::exchange(wantsWhole, false)) {
        strip.reset();
        return encodeWhole(width, height, paint);
      }
      if (opaque && !opaqueRows(data, stride, width, count)) {
        hasAlpha = true;
        break;
      }
      if (!writer.rows(data, stride, count)) return {};
    }
    if (hasAlpha) continue;
    if (!writer.end()) return {};
    return out;
  }
  return {};
}

}  // namespace ui
