#include "Host/KeyboardCover.h"

#include "UIKit/Text/Keyboard.h"

#include <cairo.h>

namespace host {

void drawKeyboardCover(cairo_t* cr) {
  auto& keyboard = ui::Keyboard::shared();
  if (!keyboard.isVisible()) return;
  const ui::Rect k = keyboard.frame();
  cairo_set_source_rgba(cr, 0.82, 0.84, 0.87, 0.92);
  cairo_rectangle(cr, k.origin.x, k.origin.y, k.size.width, k.size.height);
  cairo_fill(cr);
}

}  // namespace host
