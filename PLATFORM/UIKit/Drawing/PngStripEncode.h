#pragma once
// A picture drawn and written as PNG a strip of rows at a time, so its full-size pixels are never
// all in memory at once: a screen at two pixels per point costs a strip of 0.4 MB, not its 5.9 MB
// whole. The bytes are the ones Cairo's own writer gives for the whole picture (an opaque picture
// is written without alpha). The painter runs once per strip (twice per strip for a picture that
// turns out not to be opaque), so it must draw the same each time. Cairo's filters sample a
// scaled picture or a gradient slightly differently in each strip, so a drawing with one says so
// (drawWholeNotInStrips) and the picture is then drawn whole: the same pixels either way.

#include <cstdint>
#include <functional>
#include <vector>

typedef struct _cairo cairo_t;

namespace ui {

// Draws the whole picture, in device pixels from its top-left corner, into a context that keeps
// only some of its rows.
using StripPainter = std::function<void(cairo_t* cr)>;

constexpr int kPngStripRows = 128;

// Called while painting by a drawing whose pixels depend on where the target's first row lies (a
// picture scaled or set between pixels, a gradient): the picture being encoded is drawn whole.
void drawWholeNotInStrips();

// PNG bytes of the `width` x `height` picture that `paint` draws; empty for an empty or too large
// size, or when the encoder fails.
std::vector<std::uint8_t> encodePngInStrips(int width, int height, const StripPainter& paint,
                                            int stripRows = kPngStripRows);

}  // namespace ui
