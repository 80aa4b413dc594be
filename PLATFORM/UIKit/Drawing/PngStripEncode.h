#pragma once
// A picture drawn and written as PNG a strip of rows at a time, so its full-size pixels are never
// all in memory at once: a screen at two pixels per point costs a strip of 0.4 MB, not its 5.9 MB
// whole. Every strip is drawn into one full-size surface whose pages are committed only under the
// strip and given back once it is written, so each pixel is the one a whole render gives, and the
// bytes are the ones Cairo's own writer gives for the whole picture (an opaque picture is written
// without alpha). The painter runs once per strip (twice per strip for a picture that turns out
// not to be opaque), so it must draw the same each time; pictures drawn from PNG bytes are read on
// from strip to strip (see PngStripReads).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

typedef struct _cairo cairo_t;

namespace ui {

// Draws the whole picture, in device pixels from its top-left corner, into a context clipped to
// some of its rows.
using StripPainter = std::function<void(cairo_t* cr)>;

constexpr int kPngStripRows = 128;

// Where the bytes go as they are written, so a picture written to a file never has its whole PNG
// in memory either. `write` takes the next bytes; `restart` drops every byte written so far (the
// picture is written again, with alpha). Either returns false when it fails, which fails the encode.
struct PngSink {
  std::function<bool(const std::uint8_t* data, std::size_t size)> write;
  std::function<bool()> restart;
};

// Writes the PNG of the `width` x `height` picture that `paint` draws to `sink`; false for an
// empty or too large size, or when the encoder or the sink fails (the sink then holds a part).
bool encodePngInStrips(int width, int height, const StripPainter& paint, const PngSink& sink,
                       int stripRows = kPngStripRows);
// The same PNG as bytes; empty when the encode fails.
std::vector<std::uint8_t> encodePngInStrips(int width, int height, const StripPainter& paint,
                                            int stripRows = kPngStripRows);

}  // namespace ui
