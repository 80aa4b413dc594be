#include "CATEGORY/UIView+Snapshot.h"

#include "UIKit/ImageContext.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"

#include <cairo.h>

ui::ImagePtr mx_snapshot(ui::View& view) { return ui::renderView(view, ui::Screen::mainScreen().scale()); }

ui::ImagePtr mx_screenshotWithRect(ui::View& view, const ui::Rect& rect) {
  ui::ImageContext context(rect.size, ui::Screen::mainScreen().scale());
  if (!context.valid()) return nullptr;
  cairo_translate(context.cairo(), -rect.origin.x, -rect.origin.y);
  ui::drawViewTree(view, context.cairo());
  return context.image();
}
