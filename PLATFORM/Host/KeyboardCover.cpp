#include "Host/KeyboardCover.h"

#include "UIKit/Drawing/Path.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Text/Keyboard.h"
#include "UIKit/Views/View.h"

#include <cairo.h>

#include <algorithm>
#include <string>

namespace host {

namespace {

void roundedKey(cairo_t* cr, double x, double y, double w, double h) {
  ui::Path::roundedRect({x, y, w, h}, 5).addTo(cr);
}

// One row of keys, each as wide as a ten-key row's, centred and captioned with `letters`; with
// `sideKeys`, a key that wide at each end as well (shift and delete).
void keyRow(cairo_t* cr, const ui::Rect& f, double y, double keyHeight, const char* letters, double sideKeys) {
  constexpr double gap = 6;
  const int count = int(std::char_traits<char>::length(letters));
  const double key = (f.size.width - gap * 11) / 10;
  const double rowWidth = count * key + (count - 1) * gap;
  const double left = f.origin.x + (f.size.width - rowWidth) / 2;
  for (int i = 0; i < count; ++i) roundedKey(cr, left + i * (key + gap), y, key, keyHeight);
  if (sideKeys > 0) {
    roundedKey(cr, f.origin.x + gap / 2 + 1, y, sideKeys, keyHeight);
    roundedKey(cr, f.maxX() - gap / 2 - 1 - sideKeys, y, sideKeys, keyHeight);
  }
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
  // Letters share one baseline, as on a keyboard, whatever their ink.
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  const double baseline = y + (keyHeight - font.ascent - font.descent) / 2 + font.ascent - 2;
  for (int i = 0; i < count; ++i) {
    const char letter[2] = {letters[i], 0};
    cairo_text_extents_t ink;
    cairo_text_extents(cr, letter, &ink);
    cairo_move_to(cr, left + i * (key + gap) + (key - ink.width) / 2 - ink.x_bearing, baseline);
    cairo_show_text(cr, letter);
  }
}

}  // namespace

std::optional<ui::Rect> shownKeyboardFrame() {
  auto& keyboard = ui::Keyboard::shared();
  if (!keyboard.isVisible() || keyboard.showsCustomInputView()) return std::nullopt;
  return keyboard.frame();
}

void drawKeyboardCover(cairo_t* cr, const ui::Rect& frame) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0.82, 0.84, 0.87);
  cairo_rectangle(cr, frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
  cairo_fill(cr);
  // Four rows of key caps in the keyboard's top 216 points; what is below is the home indicator's.
  const double rows = std::min(frame.size.height, 216.0);
  const double pitch = rows / 4;
  const double keyHeight = pitch - 11;
  const double top = frame.origin.y + 8;
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 20);
  keyRow(cr, frame, top, keyHeight, "qwertyuiop", 0);
  keyRow(cr, frame, top + pitch, keyHeight, "asdfghjkl", 0);
  keyRow(cr, frame, top + 2 * pitch, keyHeight, "zxcvbnm", 42);
  // The bottom row: the switch key, the space bar and return.
  roundedKey(cr, frame.origin.x + 4, top + 3 * pitch, 84, keyHeight);
  roundedKey(cr, frame.origin.x + 94, top + 3 * pitch, frame.size.width - 188, keyHeight);
  roundedKey(cr, frame.maxX() - 88, top + 3 * pitch, 84, keyHeight);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

bool writeScreenPng(ui::View& window, const std::string& path, double scale) {
  const auto keyboard = shownKeyboardFrame();
  if (!keyboard) return ui::renderViewToPng(window, path, scale);
  return ui::renderViewToPng(window, path, scale, [&](cairo_t* cr) { drawKeyboardCover(cr, *keyboard); });
}

}  // namespace host
