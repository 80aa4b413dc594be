#pragma once
// gdk-pixbuf's straight RGB(A) bytes as a Cairo surface (premultiplied native-endian ARGB).

#include <cstdint>
#include <memory>
#include <vector>

typedef struct _GdkPixbuf GdkPixbuf;
typedef struct _cairo_surface cairo_surface_t;

namespace ui {

// Empty for a pixbuf that is not 8-bit RGB(A) or has no pixels.
std::shared_ptr<cairo_surface_t> surfaceFromPixbuf(const GdkPixbuf* pixbuf);
// The pixbuf's rows into an ARGB32 surface from `firstRow` down, as far as both reach; the
// caller flushes the surface before and marks it dirty after.
void copyPixbufRows(const GdkPixbuf* pixbuf, cairo_surface_t* surface, int firstRow);
// `count` rows of straight RGB or RGBA bytes (`width` pixels, `stride` apart) into an ARGB32 surface
// from `firstRow` down, as copyPixbufRows copies a pixbuf's.
void copyStraightRows(const std::uint8_t* rows, bool alpha, int width, int count, int stride, cairo_surface_t* surface,
                      int firstRow);
// The picture in `bytes`, upright as its orientation tag says (camera JPEGs); null when the bytes
// are no picture. The caller unrefs it.
GdkPixbuf* pixbufFromBytes(const std::vector<std::uint8_t>& bytes);
// The picture in `bytes` at 1/`reduction` of its size (2, 4 or 8; each side rounded up), upright:
// a JPEG is decoded at that size straight away, so a small drawing of a large photo never holds
// the whole picture. Null when the bytes are no picture. The caller unrefs it.
GdkPixbuf* pixbufFromBytesReduced(const std::vector<std::uint8_t>& bytes, int reduction);
// The orientation tag gdk-pixbuf turns the picture in `bytes` by: 2 to 8, or 1 for upright (no tag,
// or not a JPEG); 0 when the bytes do not load. A camera JPEG is decoded at an eighth for it.
int pixbufOrientationFromBytes(const std::vector<std::uint8_t>& bytes);
// The upright size of the picture in `bytes` from its header alone (a camera JPEG is decoded at an
// eighth of its size for its orientation); false when the bytes are no picture.
bool pixbufSizeFromBytes(const std::vector<std::uint8_t>& bytes, int* width, int* height);

}  // namespace ui
