#pragma once
// gdk-pixbuf's straight RGB(A) bytes as a Cairo surface (premultiplied native-endian ARGB).

#include <memory>

typedef struct _GdkPixbuf GdkPixbuf;
typedef struct _cairo_surface cairo_surface_t;

namespace ui {

// Empty for a pixbuf that is not 8-bit RGB(A) or has no pixels.
std::shared_ptr<cairo_surface_t> surfaceFromPixbuf(const GdkPixbuf* pixbuf);

}  // namespace ui
