#include "UIKit/Drawing/PngStripDecode.h"

#include "UIKit/Drawing/PixbufSurface.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <vector>

namespace ui {
namespace {

// How many rows of the result a strip makes, and how many rows of the file beyond each end of a
// strip the scaler may read (its bilinear taps reach at most 1 / scale + 1 rows).
constexpr int kStripRows = 32;
constexpr int kMarginRows = 8;
// The scaler keeps row positions in 16.16 fixed point.
constexpr std::int64_t kFixedOne = 1 << 16;

struct Reader {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~Reader() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file) std::fclose(file);
  }
};

void freeNothing(guchar*, gpointer) {}

// A damaged file is the caller's to report (it falls back to the whole load, which logs).
void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

// Reads `rows` rows into `into` (rows of `rowBytes`); false on a damaged file.
bool readRows(Reader& reader, unsigned char* into, int rows, std::size_t rowBytes) {
  if (setjmp(png_jmpbuf(reader.png))) return false;
  for (int y = 0; y < rows; ++y) png_read_row(reader.png, into + std::size_t(y) * rowBytes, nullptr);
  return true;
}

}  // namespace

std::shared_ptr<cairo_surface_t> decodePngInStrips(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  Reader reader;
  reader.file = std::fopen(path.c_str(), "rb");
  if (!reader.file) return nullptr;
  png_byte signature[8];
  if (std::fread(signature, 1, sizeof signature, reader.file) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0)
    return nullptr;
  reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
  if (!reader.png) return nullptr;
  reader.info = png_create_info_struct(reader.png);
  if (!reader.info) return nullptr;
  if (setjmp(png_jmpbuf(reader.png))) return nullptr;
  png_init_io(reader.png, reader.file);
  png_set_sig_bytes(reader.png, sizeof signature);
  png_read_info(reader.png, reader.info);
  png_uint_32 fileWidth = 0, fileHeight = 0;
  int depth = 0, colorType = 0, interlace = 0;
  png_get_IHDR(reader.png, reader.info, &fileWidth, &fileHeight, &depth, &colorType, &interlace, nullptr, nullptr);
  // What gdk-pixbuf reads as it stands; other kinds it converts first, and are left to it.
  if (depth != 8 || interlace != PNG_INTERLACE_NONE || png_get_valid(reader.png, reader.info, PNG_INFO_tRNS) ||
      (colorType != PNG_COLOR_TYPE_RGB && colorType != PNG_COLOR_TYPE_RGB_ALPHA))
    return nullptr;
  if (fileWidth == 0 || fileHeight == 0 || fileWidth > 1u << 15 || fileHeight > 1u << 15) return nullptr;
  const int srcWidth = int(fileWidth), srcHeight = int(fileHeight);
  const bool alpha = colorType == PNG_COLOR_TYPE_RGB_ALPHA;
  const int channels = alpha ? 4 : 3;
  const std::size_t rowBytes = std::size_t(srcWidth) * std::size_t(channels);
  const bool scaled = width != srcWidth || height != srcHeight;

  // The scaler places result row r at r * step in the file; a strip that starts at file row s0
  // lands exactly when s0 * (height / srcHeight) is a whole row and the step has no rounding.
  const double scaleX = double(width) / srcWidth, scaleY = double(height) / srcHeight;
  const int common = std::gcd(height, srcHeight);
  const int outPeriod = height / common, inPeriod = srcHeight / common;
  if (scaled) {
    const auto step = std::int64_t(double(kFixedOne) / scaleY);
    if (step * outPeriod != kFixedOne * inPeriod || outPeriod > kStripRows || inPeriod > kStripRows) return nullptr;
  }

  cairo_surface_t* raw = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  std::shared_ptr<cairo_surface_t> surface(raw, cairo_surface_destroy);
  if (cairo_surface_status(raw) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_surface_flush(raw);

  if (!scaled) {
    std::vector<unsigned char> rows(rowBytes * kStripRows);
    for (int top = 0; top < srcHeight; top += kStripRows) {
      const int count = std::min(kStripRows, srcHeight - top);
      if (!readRows(reader, rows.data(), count, rowBytes)) return nullptr;
      GdkPixbuf* strip = gdk_pixbuf_new_from_data(rows.data(), GDK_COLORSPACE_RGB, alpha, 8, srcWidth, count,
                                                  int(rowBytes), freeNothing, nullptr);
      if (!strip) return nullptr;
      copyPixbufRows(strip, raw, top);
      g_object_unref(strip);
    }
    cairo_surface_mark_dirty(raw);
    return surface;
  }

  // Strips of whole periods, each fed the file rows it needs plus a margin of whole periods.
  const int periodsPerStrip = std::max(1, kStripRows / outPeriod);
  const int marginPeriods = (kMarginRows + inPeriod - 1) / inPeriod;
  std::vector<unsigned char> buffer;  // file rows [bufferTop, bufferTop + buffered)
  int bufferTop = 0, buffered = 0, nextFileRow = 0;
  GdkPixbuf* out = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, width, periodsPerStrip * outPeriod);
  if (!out) return nullptr;
  bool ok = true;
  for (int period = 0; ok && period * outPeriod < height; period += periodsPerStrip) {
    const int outTop = period * outPeriod;
    const int outRows = std::min(periodsPerStrip * outPeriod, height - outTop);
    const int from = std::max(0, (period - marginPeriods) * inPeriod);
    const int to = std::min(srcHeight, (period + periodsPerStrip + marginPeriods) * inPeriod);
    // Rows above the strip's need go; the rows below are read on.
    if (from > bufferTop) {
      const int drop = std::min(buffered, from - bufferTop);
      std::memmove(buffer.data(), buffer.data() + std::size_t(drop) * rowBytes, std::size_t(buffered - drop) * rowBytes);
      buffered -= drop;
      bufferTop = from;
    }
    if (to > nextFileRow) {
      buffer.resize(std::size_t(to - bufferTop) * rowBytes);
      ok = readRows(reader, buffer.data() + std::size_t(buffered) * rowBytes, to - nextFileRow, rowBytes);
      buffered = to - bufferTop;
      nextFileRow = to;
    }
    if (!ok) break;
    GdkPixbuf* strip = gdk_pixbuf_new_from_data(buffer.data(), GDK_COLORSPACE_RGB, alpha, 8, srcWidth, buffered,
                                                int(rowBytes), freeNothing, nullptr);
    if (!strip) {
      ok = false;
      break;
    }
    // The result row outTop sits at strip row (outTop - from * height / srcHeight).
    const int shift = outTop - from / inPeriod * outPeriod;
    gdk_pixbuf_scale(strip, out, 0, 0, width, outRows, 0, -double(shift), scaleX, scaleY, GDK_INTERP_BILINEAR);
    g_object_unref(strip);
    GdkPixbuf* rows = gdk_pixbuf_new_subpixbuf(out, 0, 0, width, outRows);
    copyPixbufRows(rows, raw, outTop);
    g_object_unref(rows);
  }
  g_object_unref(out);
  if (!ok) return nullptr;
  cairo_surface_mark_dirty(raw);
  return surface;
}

}  // namespace ui
