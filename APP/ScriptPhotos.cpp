#include "APP/ScriptPhotos.h"

#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Drawing/Path.h"

#include <cairo.h>

#include <cmath>

namespace app {

namespace {

constexpr double kPi = 3.14159265358979323846;

void rgb(cairo_t* cr, unsigned hex, double alpha = 1) {
  cairo_set_source_rgba(cr, (hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, alpha);
}

void box(cairo_t* cr, double x, double y, double w, double h, double radius, unsigned hex) {
  ui::Path::roundedRect({x, y, w, h}, radius).addTo(cr);
  rgb(cr, hex);
  cairo_fill(cr);
}

// Lines standing in for printed text: `count` bars `pitch` apart, the last one shorter.
void textLines(cairo_t* cr, double x, double y, double width, int count, double pitch, unsigned hex) {
  for (int i = 0; i < count; ++i) box(cr, x, y + i * pitch, i + 1 == count ? width * 0.6 : width, pitch * 0.35, 2, hex);
}

// A head and shoulders centred on (cx, cy) at `scale` (1: a 60-point head).
void person(cairo_t* cr, double cx, double cy, double scale, unsigned skin, unsigned hair, unsigned shirt) {
  rgb(cr, shirt);
  cairo_arc(cr, cx, cy + 95 * scale, 70 * scale, kPi, 2 * kPi);
  cairo_fill(cr);
  rgb(cr, skin);
  cairo_arc(cr, cx, cy, 30 * scale, 0, 2 * kPi);
  cairo_fill(cr);
  rgb(cr, hair);
  cairo_arc(cr, cx, cy - 4 * scale, 31 * scale, kPi * 1.05, kPi * 1.95);
  cairo_fill(cr);
  rgb(cr, 0x1F2937);
  cairo_arc(cr, cx - 10 * scale, cy + 2 * scale, 3 * scale, 0, 2 * kPi);
  cairo_arc(cr, cx + 10 * scale, cy + 2 * scale, 3 * scale, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2.5 * scale);
  cairo_arc(cr, cx, cy + 10 * scale, 9 * scale, 0.2 * kPi, 0.8 * kPi);
  cairo_stroke(cr);
}

// A desk under a card photographed from above.
void desk(cairo_t* cr, double w, double h) {
  rgb(cr, 0xE7E2DA);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
}

void idFront(cairo_t* cr) {
  desk(cr, 640, 400);
  box(cr, 40, 40, 560, 320, 22, 0x3B82F6);
  box(cr, 40, 40, 560, 56, 22, 0x1D4ED8);
  box(cr, 40, 74, 560, 22, 0, 0x1D4ED8);
  box(cr, 70, 120, 150, 190, 10, 0xDBEAFE);
  cairo_save(cr);
  ui::Path::roundedRect({70, 120, 150, 190}, 10).addTo(cr);
  cairo_clip(cr);
  person(cr, 145, 200, 1, 0xF5C9A5, 0x3F2A1D, 0x1E3A8A);
  cairo_restore(cr);
  textLines(cr, 250, 130, 300, 5, 36, 0xDBEAFE);
  box(cr, 60, 56, 180, 20, 4, 0xBFDBFE);
}

void idBack(cairo_t* cr) {
  desk(cr, 640, 400);
  box(cr, 40, 40, 560, 320, 22, 0x1E3A8A);
  box(cr, 40, 90, 560, 56, 0, 0x0F172A);
  textLines(cr, 80, 180, 300, 3, 34, 0x93C5FD);
  for (int i = 0; i < 36; ++i) box(cr, 80 + i * 13, 290, i % 3 == 0 ? 7 : 4, 44, 0, 0xE0E7FF);
}

void addressProof(cairo_t* cr) {
  desk(cr, 480, 640);
  box(cr, 50, 30, 380, 580, 6, 0xFFFFFF);
  box(cr, 50, 30, 380, 70, 6, 0xF59E0B);
  box(cr, 50, 80, 380, 20, 0, 0xF59E0B);
  box(cr, 80, 50, 140, 22, 4, 0xFEF3C7);
  textLines(cr, 80, 140, 200, 3, 30, 0x9CA3AF);
  textLines(cr, 80, 260, 320, 6, 34, 0xD1D5DB);
  box(cr, 280, 500, 120, 60, 6, 0xFEF3C7);
}

void selfie(cairo_t* cr) {
  rgb(cr, 0xBBF7D0);
  cairo_rectangle(cr, 0, 0, 480, 640);
  cairo_fill(cr);
  person(cr, 240, 250, 2.6, 0xE8B48F, 0x2B1B12, 0x22C55E);
  // The card held up beside the face.
  cairo_save(cr);
  cairo_translate(cr, 330, 470);
  cairo_rotate(cr, -0.12);
  box(cr, 0, 0, 130, 82, 8, 0x3B82F6);
  box(cr, 10, 14, 34, 50, 4, 0xDBEAFE);
  textLines(cr, 54, 16, 64, 3, 18, 0xDBEAFE);
  cairo_restore(cr);
}

void receipt(cairo_t* cr) {
  rgb(cr, 0xF3F4F6);
  cairo_rectangle(cr, 0, 0, 400, 720);
  cairo_fill(cr);
  box(cr, 0, 0, 400, 90, 0, 0x3366CC);
  box(cr, 30, 34, 160, 22, 4, 0xC7D2FE);
  box(cr, 30, 120, 340, 420, 14, 0xFFFFFF);
  rgb(cr, 0x22C55E);
  cairo_arc(cr, 200, 200, 40, 0, 2 * kPi);
  cairo_fill(cr);
  rgb(cr, 0xFFFFFF);
  cairo_set_line_width(cr, 9);
  cairo_move_to(cr, 180, 200);
  cairo_line_to(cr, 195, 216);
  cairo_line_to(cr, 222, 186);
  cairo_stroke(cr);
  box(cr, 110, 270, 180, 30, 6, 0x111827);
  textLines(cr, 60, 340, 280, 5, 36, 0xD1D5DB);
}

void portrait(cairo_t* cr) {
  rgb(cr, 0xBFDBFE);
  cairo_rectangle(cr, 0, 0, 480, 480);
  cairo_fill(cr);
  person(cr, 240, 200, 2.8, 0xF2C6A0, 0x4B2E1E, 0x3B82F6);
}

struct Kind {
  const char* name;
  double width, height;
  void (*draw)(cairo_t*);
};

const Kind kKinds[] = {
    {"id-front", 640, 400, idFront}, {"id-back", 640, 400, idBack}, {"address", 480, 640, addressProof},
    {"selfie", 480, 640, selfie},    {"receipt", 400, 720, receipt}, {"portrait", 480, 480, portrait},
};

}  // namespace

const std::vector<std::string>& scriptPhotoKinds() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& kind : kKinds) out.emplace_back(kind.name);
    return out;
  }();
  return names;
}

ui::ImagePtr scriptPhoto(std::string_view name) {
  for (const auto& kind : kKinds) {
    if (name != kind.name) continue;
    ui::ImageContext context({kind.width, kind.height}, 1);
    if (!context.valid()) return nullptr;
    kind.draw(context.cairo());
    return context.takeImage();
  }
  return nullptr;
}

}  // namespace app
