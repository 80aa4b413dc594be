#include "UIKit/Drawing/PngStripDraw.h"

#include "UIKit/Drawing/LazyPixels.h"
#include "UIKit/Drawing/PixbufSurface.h"
#include "UIKit/Drawing/PngRowReader.h"
#include "UIKit/Drawing/PngStripEncode.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ui {
namespace {

// Source rows read per step: a strip's straight bytes stay small.
constexpr int kReadRows = 64;
// The tallest clip drawn in one go: a strip of the PNG writer's, with its margins.
constexpr int kOneDrawDeviceRows = 2 * kPngStripRows;

thread_local PngStripReads* activeReads = nullptr;

}  // namespace

// One picture read from the top into a full-size surface; the rows from `kept` to `read` are in it.
struct PngStripReads::Read {
  explicit Read(const std::vector<std::uint8_t>& bytes) : reader(bytes) {}

  bool begin() {
    if (!reader.begin()) return false;
    stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, reader.width());
    pixels = std::make_unique<LazyPixels>(std::size_t(stride) * std::size_t(reader.height()));
    if (!pixels->data()) return false;
    surface.reset(cairo_image_surface_create_for_data(pixels->data(), CAIRO_FORMAT_ARGB32, reader.width(),
                                                      reader.height(), stride));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    straight.resize(reader.rowBytes() * kReadRows);
    return true;
  }

  // Whether rows from `from` on can still be had without reading from the top again.
  bool reaches(int from) const { return from >= kept || from >= read; }

  // Reads on to row `to`, writing the rows from `from`; false when the bytes end before it.
  bool readTo(int from, int to) {
    if (to <= read) return true;
    if (!intact) return false;
    if (from > read) kept = from;  // the rows read past are never written: their pages stay uncommitted
    cairo_surface_flush(surface.get());
    while (read < to && intact) {
      const int count = std::min(kReadRows, to - read);
      intact = reader.rows(straight.data(), count);
      const int skip = std::clamp(from - read, 0, count);
      if (intact && skip < count)
        copyStraightRows(straight.data() + skip * reader.rowBytes(), reader.hasAlpha(), reader.width(), count - skip,
                         int(reader.rowBytes()), surface.get(), read + skip);
      if (intact) read += count;
    }
    cairo_surface_mark_dirty(surface.get());
    return intact;
  }

  // Gives back the pages wholly above row `row`.
  void releaseBefore(int row) {
    pixels->releaseBefore(std::size_t(row) * std::size_t(stride));
    kept = std::max(kept, row);
  }

  // What the picture was drawn with, so another draw at the same place goes on with this read.
  const std::uint8_t* bytes = nullptr;
  std::size_t size = 0;
  Rect into;
  cairo_matrix_t matrix{};

  PngRowReader reader;
  int stride = 0;
  std::unique_ptr<LazyPixels> pixels;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr, cairo_surface_destroy};
  std::vector<unsigned char> straight;
  int read = 0, kept = 0;
  bool intact = true;
};

PngStripReads::PngStripReads() : outer_(activeReads) { activeReads = this; }
PngStripReads::~PngStripReads() { activeReads = outer_; }

bool drawPngInStrips(cairo_t* cr, const std::vector<std::uint8_t>& png, const Rect& into, double alpha) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.xy != 0 || m.yx != 0 || !(m.xx > 0) || !(m.yy > 0)) return false;
  // The read this place's last draw left, when reads are kept; else one for this draw alone.
  const auto samePlace = [&](const std::unique_ptr<PngStripReads::Read>& r) {
    return r->bytes == png.data() && r->size == png.size() && r->into == into && r->matrix.xx == m.xx &&
           r->matrix.yy == m.yy && r->matrix.x0 == m.x0 && r->matrix.y0 == m.y0;
  };
  std::unique_ptr<PngStripReads::Read>* held = nullptr;
  if (activeReads) {
    auto& reads = activeReads->reads_;
    const auto found = std::find_if(reads.begin(), reads.end(), samePlace);
    held = found != reads.end() ? &*found : &reads.emplace_back();
  }
  std::unique_ptr<PngStripReads::Read> own;
  std::unique_ptr<PngStripReads::Read>& slot = held ? *held : own;
  const auto startRead = [&] {
    slot = std::make_unique<PngStripReads::Read>(png);
    slot->bytes = png.data(), slot->size = png.size(), slot->into = into, slot->matrix = m;
    return slot->begin();
  };
  const auto fail = [&] {
    if (held) activeReads->reads_.erase(activeReads->reads_.begin() + (held - activeReads->reads_.data()));
    return false;
  };
  if (!slot && !startRead()) return fail();
  if (into.isEmpty()) return true;
  const int width = slot->reader.width(), height = slot->reader.height();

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

  // Rows above the first this draw needs were given back: the picture is read from the top again.
  const int first = std::clamp(int(std::floor(sourceRow(devTop))) - margin, 0, height);
  if (!slot->reaches(first) && !startRead()) return fail();
  slot->releaseBefore(first);

  for (int y = devTop; y < devBottom; y += stripDeviceRows) {
    const int yEnd = std::min(devBottom, y + stripDeviceRows);
    const int from = std::clamp(int(std::floor(sourceRow(y))) - margin, 0, height);
    const int to = std::clamp(int(std::ceil(sourceRow(yEnd))) + margin, 0, height);
    if (!slot->readTo(from, to)) break;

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
    cairo_set_source_surface(cr, slot->surface.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);

    // The next strip of this draw starts lower; a later draw (the writer's next strip) may start
    // as high as this one's first row, so those stay.
    const int next = yEnd < devBottom ? std::clamp(int(std::floor(sourceRow(yEnd))) - margin, 0, height) : from;
    slot->releaseBefore(next);
  }
  return true;
}

}  // namespace ui
