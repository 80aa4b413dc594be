#include "UIKit/Drawing/PngStripDraw.h"

#include "UIKit/Drawing/LazyPixels.h"
#include "UIKit/Drawing/PixbufSurface.h"
#include "UIKit/Drawing/PngStripEncode.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <memory>

namespace ui {
namespace {

// Source rows read per step: a strip's straight bytes stay small.
constexpr int kReadRows = 64;
// The tallest clip drawn in one go: a strip of the PNG writer's, with its margins.
constexpr int kOneDrawDeviceRows = 2 * kPngStripRows;

struct PngInput {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
  if (in->bytes->size() - in->at < count) png_error(png, "truncated");
  std::memcpy(out, in->bytes->data() + in->at, count);
  in->at += count;
}
[[noreturn]] void failRead(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietRead(png_structp, png_const_charp) {}

// One PNG being read row by row; the libpng calls sit in functions with nothing to unwind, as its
// errors jump.
class PngRowReader {
 public:
  explicit PngRowReader(const std::vector<std::uint8_t>& bytes) : in_{&bytes} {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failRead, quietRead);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngRowReader() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
  PngRowReader(const PngRowReader&) = delete;
  PngRowReader& operator=(const PngRowReader&) = delete;

  // The header, for the plain kinds whose rows are the picture's bytes as they stand.
  bool begin() {
    if (!png_ || !info_ || in_.bytes->size() < 8 || png_sig_cmp(in_.bytes->data(), 0, 8) != 0) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, &in_, readPngBytes);
    png_read_info(png_, info_);
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0, interlace = 0;
    png_get_IHDR(png_, info_, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
    if (depth != 8 || interlace != PNG_INTERLACE_NONE || png_get_valid(png_, info_, PNG_INFO_tRNS)) return false;
    if (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA) return false;
    if (w == 0 || h == 0 || w > 32767 || h > 32767) return false;
    width_ = int(w), height_ = int(h), alpha_ = type == PNG_COLOR_TYPE_RGB_ALPHA;
    return true;
  }

  bool rows(unsigned char* out, int count) {
    if (setjmp(png_jmpbuf(png_))) return false;
    for (int y = 0; y < count; ++y) png_read_row(png_, out + std::size_t(y) * rowBytes(), nullptr);
    return true;
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool hasAlpha() const { return alpha_; }
  std::size_t rowBytes() const { return std::size_t(width_) * (alpha_ ? 4 : 3); }

 private:
  PngInput in_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  int width_ = 0, height_ = 0;
  bool alpha_ = false;
};

// Straight rows into the surface from `firstRow`, premultiplied as every decode here is.
void copyStraightRows(unsigned char* straight, const PngRowReader& reader, int count, cairo_surface_t* surface, int firstRow) {
  GdkPixbuf* rows = gdk_pixbuf_new_from_data(straight, GDK_COLORSPACE_RGB, reader.hasAlpha(), 8, reader.width(), count,
                                             int(reader.rowBytes()), nullptr, nullptr);
  if (!rows) return;
  copyPixbufRows(rows, surface, firstRow);
  g_object_unref(rows);
}

}  // namespace

bool drawPngInStrips(cairo_t* cr, const std::vector<std::uint8_t>& png, const Rect& into, double alpha) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.xy != 0 || m.yx != 0 || !(m.xx > 0) || !(m.yy > 0)) return false;
  PngRowReader reader(png);
  if (!reader.begin()) return false;
  if (into.isEmpty()) return true;
  const int width = reader.width(), height = reader.height();

  // The device rows the picture's rectangle shares with the clip in force.
  double cx0, cy0, cx1, cy1;
  cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
  const double left = std::max(cx0, into.minX()), right = std::min(cx1, into.maxX());
  const double upper = std::max(cy0, into.minY()), lower = std::min(cy1, into.maxY());
  if (right <= left || lower <= upper) return true;
  const double devLeft = std::floor(m.xx * left + m.x0), devRight = std::ceil(m.xx * right + m.x0);
  const int devTop = int(std::floor(m.yy * upper + m.y0)), devBottom = int(std::ceil(m.yy * lower + m.y0));

  // Device rows per source row, and how far from a device row's centre the filter samples
  // (bilinear, or a box of up to 16 rows when shrinking).
  const double top = m.yy * into.minY() + m.y0, perRow = m.yy * into.height() / height;
  const int margin = int(std::ceil(std::min(16.0, std::max(1.0, 1 / perRow)))) + 2;
  // A clip no taller than a strip (screenshots and saved pictures are drawn so) is drawn at once,
  // as the decode would be: the composite's extents set where Cairo rounds the transform, so only
  // the same extents give the same pixels. A taller one goes in strips, a level or two apart.
  const bool once = devBottom - devTop <= kOneDrawDeviceRows;
  const int stripDeviceRows = once ? devBottom - devTop : std::max(1, int(kReadRows * perRow));
  const auto sourceRow = [&](double deviceY) { return (deviceY - top) / perRow; };

  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  LazyPixels pixels(std::size_t(stride) * std::size_t(height));
  if (!pixels.data()) return false;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, stride),
      cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
  std::vector<unsigned char> straight(reader.rowBytes() * kReadRows);

  int read = 0;
  for (int y = devTop; y < devBottom; y += stripDeviceRows) {
    const int yEnd = std::min(devBottom, y + stripDeviceRows);
    const int from = std::clamp(int(std::floor(sourceRow(y))) - margin, 0, height);
    const int to = std::clamp(int(std::ceil(sourceRow(yEnd))) + margin, 0, height);
    bool intact = true;
    cairo_surface_flush(surface.get());
    while (read < to && intact) {
      const int count = std::min(kReadRows, to - read);
      intact = reader.rows(straight.data(), count);
      // Rows above the strip are read past, never written: their pages stay uncommitted.
      const int skip = std::clamp(from - read, 0, count);
      if (intact && skip < count) copyStraightRows(straight.data() + skip * reader.rowBytes(), reader, count - skip, surface.get(), read + skip);
      read += count;
    }
    cairo_surface_mark_dirty(surface.get());
    if (!intact) break;

    // As Canvas::drawImage draws the whole decode, kept to this strip's device rows.
    cairo_save(cr);
    if (!once) {
      cairo_identity_matrix(cr);
      cairo_rectangle(cr, devLeft, y, devRight - devLeft, yEnd - y);
      cairo_set_matrix(cr, &m);
      cairo_clip(cr);
    }
    cairo_rectangle(cr, into.origin.x, into.origin.y, into.size.width, into.size.height);
    cairo_clip(cr);
    cairo_translate(cr, into.origin.x, into.origin.y);
    cairo_scale(cr, into.size.width / width, into.size.height / height);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);

    const int next = std::clamp(int(std::floor(sourceRow(yEnd))) - margin, 0, height);
    pixels.releaseBefore(std::size_t(next) * std::size_t(stride));
  }
  return true;
}

}  // namespace ui
