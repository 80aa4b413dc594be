#include "CATEGORY/UIImage+PureColor.h"

#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Application/Screen.h"

ui::ImagePtr mx_imageWithPureColor(const ui::Color& color) { return mx_imageWithPureColor(color, {3, 3}); }

ui::ImagePtr mx_imageWithPureColor(const ui::Color& color, ui::Size size) {
  ui::ImageContext context(size, ui::Screen::mainScreen().scale());
  if (!context.valid()) return nullptr;
  context.canvas().setFillColor(color);
  context.canvas().fill(ui::Path::rect({{0, 0}, size}));
  return context.takeImage();
}
