#pragma once
// A picture kept as PNG bytes drawn straight from them, so neither its whole decode nor one at the
// drawn size is ever held: the rows the clip needs are read into one full-size surface whose pages
// are committed only under those rows (see LazyPixels.h), and drawn as Canvas::drawImage draws the
// whole decode (same transform, filter and padded edges). Under a clip no taller than a strip of
// the PNG writer's (screenshots, saved and shared pictures) the pixels are the decode's exactly;
// a taller clip is drawn a strip of rows at a time, each pixel within two levels of them (Cairo
// rounds the transform about the middle of what it composites). Main thread only, as drawing is.

#include "UIKit/Drawing/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

typedef struct _cairo cairo_t;

namespace ui {

// Draws the picture in `png` stretched over `into` (user space) with `alpha`, under the clip in
// force. False, with nothing drawn, when the bytes are not an 8-bit RGB or RGBA PNG without
// interlacing or a transparency chunk, or the context is rotated or flipped: the caller then draws
// the decode.
bool drawPngInStrips(cairo_t* cr, const std::vector<std::uint8_t>& png, const Rect& into, double alpha);

// While one lives, drawPngInStrips on its thread goes on reading each picture drawn at one place
// where the draw before left off, so a picture written a strip at a time (see PngStripEncode.h) is
// read once rather than from its first row for every strip. A draw that needs rows already given
// back reads the picture again from the top. What the reads keep (the rows of the last strip and
// the decompressor) goes with this; the pictures must outlive it.
class PngStripReads {
 public:
  PngStripReads();
  ~PngStripReads();
  PngStripReads(const PngStripReads&) = delete;
  PngStripReads& operator=(const PngStripReads&) = delete;

  struct Read;

 private:
  friend bool drawPngInStrips(cairo_t*, const std::vector<std::uint8_t>&, const Rect&, double);
  std::vector<std::unique_ptr<Read>> reads_;
  PngStripReads* outer_;
};

}  // namespace ui
