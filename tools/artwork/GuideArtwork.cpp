// The feedback form's and the guides' pictures, drawn at 3x from simple shapes like the rest of
// the artwork. The guide screenshots are a plain quotation-detail page (bar with the more button,
// price header and a candle chart) drawn for each screen shape and written as JPEG files.

#include "GuideArtwork.h"
#include "Shapes.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace artwork {

namespace {

constexpr double kPi = 3.14159265358979323846;

void addSign(cairo_t* cr, double s) {
  pen(cr, 0xB9BEC3, s * 0.08);
  segment(cr, s / 2, s * 0.18, s / 2, s * 0.82);
  segment(cr, s * 0.18, s / 2, s * 0.82, s / 2);
  cairo_stroke(cr);
}

void deleteSign(cairo_t* cr, double s) {
  disc(cr, s / 2, s / 2, s * 0.36, 0x000000, 0.55);
  pen(cr, 0xFFFFFF, s * 0.07);
  cross(cr, s * 0.36, s * 0.36, s * 0.64, s * 0.64);
  cairo_stroke(cr);
}

void defaultAvatar(cairo_t* cr, double s) {
  disc(cr, s / 2, s / 2, s / 2, 0xD5DAE3);
  disc(cr, s / 2, s * 0.4, s * 0.17, 0xFFFFFF);
  cairo_arc(cr, s / 2, s * 0.95, s * 0.32, kPi, 2 * kPi);
  cairo_fill(cr);
}

void moreDots(cairo_t* cr, double s) {
  setHex(cr, 0x000000);
  for (int i = 0; i < 3; ++i) {
    circle(cr, s * (0.25 + 0.25 * i), s / 2, s * 0.08);
    cairo_fill(cr);
  }
}

void downArrow(cairo_t* cr, double w, double h) {
  pen(cr, 0xFFFFFF, 1.5);
  segment(cr, w / 2, 1, w / 2, h - 2);
  cairo_stroke(cr);
  polyline(cr, {{w * 0.15, h - 8}, {w / 2, h - 1.5}, {w * 0.85, h - 8}});
  cairo_stroke(cr);
}

// A quotation-detail page of `w` x `h` points with a status bar of `top` points.
void detailPage(cairo_t* cr, double w, double h, double top) {
  setHex(cr, 0xFFFFFF);
  cairo_paint(cr);
  setHex(cr, 0x0F171B);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 17);
  cairo_move_to(cr, w / 2 - 32, top + 28);
  cairo_show_text(cr, "EURUSD");
  cairo_save(cr);
  cairo_translate(cr, w - 42, top + 6);
  moreDots(cr, 32);
  cairo_restore(cr);
  cairo_set_font_size(cr, 30);
  setHex(cr, 0x1FB26B);
  cairo_move_to(cr, 15, top + 90);
  cairo_show_text(cr, "1.08452");
  setHex(cr, 0xF1F3F5);
  cairo_rectangle(cr, 0, top + 120, w, 8);
  cairo_fill(cr);
  const double chartTop = top + 150, chartHeight = h * 0.38;
  pen(cr, 0xE9ECEF, 0.5);
  for (int i = 0; i <= 4; ++i) {
    segment(cr, 0, chartTop + chartHeight * i / 4, w, chartTop + chartHeight * i / 4);
  }
  cairo_stroke(cr);
  double price = 0.5;
  for (int i = 0; i < 24; ++i) {
    const double x = 10 + i * (w - 20) / 24;
    const double move = std::sin(i * 1.7) * 0.08;
    const double open = price, close = price + move;
    price = close;
    const bool up = close > open;
    setHex(cr, up ? 0x1FB26B : 0xF0465A);
    const double y1 = chartTop + chartHeight * (1 - std::max(open, close));
    const double y2 = chartTop + chartHeight * (1 - std::min(open, close));
    cairo_rectangle(cr, x, y1, (w - 20) / 24 * 0.6, std::max(1.0, y2 - y1));
    cairo_fill(cr);
  }
  setHex(cr, 0xF1F3F5);
  roundedRect(cr, 15, h - 80, (w - 45) / 2, 44, 4);
  roundedRect(cr, w / 2 + 7.5, h - 80, (w - 45) / 2, 44, 4);
  cairo_fill(cr);
}

}  // namespace

bool writeJpeg(const std::string& dir, const std::string& name, double w, double h,
               const std::function<void(cairo_t*)>& draw) {
  constexpr double scale = 2;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(w * scale), int(h * scale));
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  // Cairo keeps RGB24 as native-endian 0xXXRRGGBB words; the JPEG writer takes packed RGB bytes.
  const int pw = cairo_image_surface_get_width(s), ph = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<guchar> rgb(size_t(pw) * size_t(ph) * 3);
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      const std::uint32_t px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      guchar* out = &rgb[(size_t(y) * size_t(pw) + size_t(x)) * 3];
      out[0] = guchar(px >> 16 & 255);
      out[1] = guchar(px >> 8 & 255);
      out[2] = guchar(px & 255);
    }
  cairo_surface_destroy(s);
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, FALSE, 8, pw, ph, pw * 3, nullptr, nullptr);
  if (!pixbuf) return false;
  const std::string path = dir + "/" + name;
  GError* error = nullptr;
  const bool ok = gdk_pixbuf_save(pixbuf, path.c_str(), "jpeg", &error, "quality", "85", nullptr);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  if (error) g_error_free(error);
  g_object_unref(pixbuf);
  return ok;
}

bool drawGuideArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_feedback_add", 28, 28, [](cairo_t* cr) { addSign(cr, 28); });
  ok &= png(dir, "icon_feedback_delete", 25, 25, [](cairo_t* cr) { deleteSign(cr, 25); });
  ok &= png(dir, "icon_avatar_default", 24, 24, [](cairo_t* cr) { defaultAvatar(cr, 24); });
  ok &= png(dir, "icon_more", 24, 24, [](cairo_t* cr) { moreDots(cr, 24); });
  ok &= png(dir, "icon_arrow_down", 15, 30, [](cairo_t* cr) { downArrow(cr, 15, 30); });
  ok &= writeJpeg(dir, "new-2208-1.jpg", 414, 736, [](cairo_t* cr) { detailPage(cr, 414, 736, 20); });
  ok &= writeJpeg(dir, "new-2688-1.jpg", 414, 896, [](cairo_t* cr) { detailPage(cr, 414, 896, 44); });
  return ok;
}

}  // namespace artwork
