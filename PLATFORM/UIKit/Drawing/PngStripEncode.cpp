#include "UIKit/Drawing/PngStripEncode.h"

#include "Foundation/Clock.h"
#include "UIKit/Drawing/LazyPixels.h"
#include "UIKit/Drawing/PngStripDraw.h"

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

void toSink(png_structp png, png_bytep data, png_size_t size) {
  const auto* sink = static_cast<const PngSink*>(png_get_io_ptr(png));
  if (!sink->write(data, size)) png_error(png, "the PNG's bytes could not be written");
}
void noFlush(png_structp) {}
[[noreturn]] void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quiet(png_structp, png_const_charp) {}

// One PNG being written; the libpng calls sit in functions with nothing to unwind, as its
// errors jump.
class Writer {
 public:
  explicit Writer(const PngSink& sink) : sink_(sink) {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, quiet);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~Writer() { png_destroy_write_struct(&png_, info_ ? &info_ : nullptr); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool begin(int width, int height, bool opaque) {
    if (!png_ || !info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_write_fn(png_, const_cast<PngSink*>(&sink_), toSink, noFlush);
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
  const PngSink& sink_;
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

}  // namespace

bool encodePngInStrips(int width, int height, const StripPainter& paint, const PngSink& sink, int stripRows) {
  // Cairo's own limit on a surface's side.
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || !paint || !sink.write || !sink.restart)
    return false;
  stripRows = std::clamp(stripRows, 1, height);
  // Every strip and every pass shows one moment of whatever moves, as a single frame would.
  foundation::HeldTime oneMoment;
  // A picture drawn from its PNG bytes is read on from strip to strip, not again from its top.
  PngStripReads reads;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  if (stride <= 0) return false;
  LazyPixels pixels(std::size_t(stride) * std::size_t(height));
  if (!pixels.data()) return false;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, stride),
      cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;

  // Most pictures are opaque: written so at once, and only a picture found to have alpha is
  // drawn again, with it.
  for (const bool opaque : {true, false}) {
    if (!opaque && !sink.restart()) return false;
    Writer writer(sink);
    if (!writer.begin(width, height, opaque)) return false;
    bool hasAlpha = false;
    for (int top = 0; top < height && !hasAlpha; top += stripRows) {
      const int count = std::min(stripRows, height - top);
      // The painter draws the whole picture; the clip keeps it to this strip's rows and a margin
      // of rows around them, which are all it touches. Clip masks and groups are rasterised from
      // their extents' first row, so the kept rows lie a margin inside them, as in a whole render.
      const int from = std::max(0, top - kStripMargin), to = std::min(height, top + count + kStripMargin);
      cairo_t* cr = cairo_create(surface.get());
      cairo_rectangle(cr, 0, from, width, to - from);
      cairo_clip(cr);
      // The margins were drawn already, by the strip before or the pass before.
      cairo_save(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_paint(cr);
      cairo_restore(cr);
      paint(cr);
      cairo_destroy(cr);
      cairo_surface_flush(surface.get());
      unsigned char* rows = pixels.data() + std::ptrdiff_t(top) * stride;
      if (opaque && !opaqueRows(rows, stride, width, count)) {
        hasAlpha = true;
        break;
      }
      if (!writer.rows(rows, stride, count)) return false;
      pixels.releaseBefore(std::size_t(std::max(0, top + count - kStripMargin)) * std::size_t(stride));
    }
    if (hasAlpha) {
      pixels.releaseAll();
      cairo_surface_mark_dirty(surface.get());
      continue;
    }
    return writer.end();
  }
  return false;
}

std::vector<std::uint8_t> encodePngInStrips(int width, int height, const StripPainter& paint, int stripRows) {
  std::vector<std::uint8_t> out;
  const PngSink sink{[&out](const std::uint8_t* data, std::size_t size) {
                       out.insert(out.end(), data, data + size);
                       return true;
                     },
                     [&out] {
                       out.clear();
                       return true;
                     }};
  if (!encodePngInStrips(width, height, paint, sink, stripRows)) return {};
  return out;
}

}  // namespace ui
