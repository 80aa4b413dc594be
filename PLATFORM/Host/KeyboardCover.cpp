#include "Host/KeyboardCover.h"

#include "UIKit/Text/Keyboard.h"

#include <cairo.h>

namespace host {

std::optional<ui::Rect> shownKeyboardFrame() {
  auto& keyboard = ui::Keyboard::shared();
  if (!keyboard.isVisible()) return std::nullopt;
  return keyboard.frame();
}

void drawKeyboardCover(cairo_t* cr, const ui::Rect& frame) {
  cairo_set_source_rgba(cr, 0.82, 0.84, 0.87, 0.92);
  cairo_rectangle(cr, frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
  cairo_fill(cr);
}

}  // namespace host
