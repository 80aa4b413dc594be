#pragma once
// A bundle PNG decoded a strip of rows at a time, so its full-size pixels are never all in memory:
// a 1125 x 1260 background drawn at two pixels per point needs its 2.5 MB decode, not 5.7 MB more
// beside it. The pixels equal what gdk-pixbuf's own load at a size gives (its bilinear scaler is
// fed strips whose rows line up with the whole picture's). Any thread.

#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

// The picture at `width` x `height` as a premultiplied ARGB32 surface. Null when the file is not a
// plain 8-bit RGB or RGBA PNG without interlacing or a transparency chunk, or when the scale's rows
// do not line up in short strips: the caller then loads it whole.
std::shared_ptr<cairo_surface_t> decodePngInStrips(const std::string& path, int width, int height);

}  // namespace ui
