#include "FolderArtwork.h"

#include "ChatArtwork.h"
#include "Shapes.h"

namespace artwork {

bool drawFolderArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_chat_sort", 18, 18, [](cairo_t* cr) {
    pen(cr, 0xA4A8B0, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double y : {5.0, 9.0, 13.0}) {
      segment(cr, 3, y, 15, y);
    }
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_chat_more_gray", 16, 16, [](cairo_t* cr) {
    setHex(cr, 0x8A8F99);
    for (double x : {3.0, 8.0, 13.0}) {
      circle(cr, x, 8, 1.5);
      cairo_fill(cr);
    }
  });
  ok &= png(dir, "icon_chat_add", 16, 16, [](cairo_t* cr) {
    pen(cr, 0xF5C400, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    plusSign(cr, 8, 8, 5.5);
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_chat_delete_gray", 20, 20, [](cairo_t* cr) {
    cairo_scale(cr, 20.0 / 24, 20.0 / 24);
    pen(cr, 0x8A8F99, 1.6);
    chatBinPath(cr);
    cairo_stroke(cr);
  });
  return ok;
}

}  // namespace artwork
