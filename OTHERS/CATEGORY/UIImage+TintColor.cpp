#include "CATEGORY/UIImage+TintColor.h"

#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Application/Screen.h"

#include <cairo.h>

ui::ImagePtr mx_imageTintedWithColor(const ui::ImagePtr& image, const std::optional<ui::Color>& color) {
  return mx_imageTintedWithColor(image, color, 0);
}

ui::ImagePtr mx_imageTintedWithColor(const ui::ImagePtr& image, const std::optional<ui::Color>& color,
                                     double fraction) {
  if (!image || !color) return image;
  ui::ImageContext context(image->size(), ui::Screen::mainScreen().scale());
  if (!context.valid()) return image;
  const ui::Rect all{{0, 0}, image->size()};
  context.fill(*color);
  context.drawImage(*image, all, 1, CAIRO_OPERATOR_DEST_IN);
  if (fraction > 0) context.drawImage(*image, all, fraction, CAIRO_OPERATOR_ATOP);
  return context.takeImage();
}
