#pragma once
// A bundle JPEG decoded straight into its surface, a few rows at a time: gdk-pixbuf's load keeps
// the whole picture as RGB bytes beside the surface made from them (a 828 x 1792 guide page is
// 4.5 MB more for a moment). The pixels equal what gdk-pixbuf's load gives. Any thread.

#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

// The picture at its own `width` x `height` as an opaque ARGB32 surface. Null when the file is not
// a colour or grey JPEG of that size (a scaled load, CMYK, a damaged file): the caller then loads
// it with gdk-pixbuf.
std::shared_ptr<cairo_surface_t> decodeJpegWhole(const std::string& path, int width, int height);

}  // namespace ui
