#include "CATEGORY/UIView+Style.h"

#include "UIKit/Drawing/Path.h"

void makeShadowWithColor(ui::View& view, const ui::Color& color, double radius, ui::Size offset, double opacity) {
  view.setClipsToBounds(false);
  ui::View::Shadow shadow;
  shadow.color = color;
  shadow.opacity = opacity;
  shadow.radius = radius;
  shadow.offset = offset;
  shadow.path = ui::Path::rect({{0, 0}, view.bounds().size});
  view.setShadow(shadow);
}

std::shared_ptr<ui::View> makeShadowCarrier(const ui::Color& background, const ui::Color& color, double radius,
                                            ui::Size offset, double opacity) {
  auto carrier = std::make_shared<ui::View>();
  carrier->setBackgroundColor(background);
  carrier->setCornerRadius(radius);
  ui::View::Shadow shadow;
  shadow.color = color;
  shadow.offset = offset;
  shadow.radius = radius;
  shadow.opacity = static_cast<float>(opacity);
  carrier->setShadow(shadow);
  carrier->setClipsToBounds(false);
  return carrier;
}

std::shared_ptr<ui::View> makeBottomShadowWithColor(ui::View& view, const ui::Color& color, double radius,
                                                    ui::Size offset, double opacity) {
  auto carrier = makeShadowCarrier(view.backgroundColor(), color, radius, offset, opacity);
  carrier->setFrame(view.frame());
  if (auto parent = view.superview()) parent->insertSubviewBelow(carrier, view);
  return carrier;
}

void setCorner(ui::View& view, double radius) {
  view.setCornerRadius(radius);
  view.setClipsToBounds(true);
}

void makeBorder(ui::View& view, const ui::Color& color, double width, double radius) {
  view.setBorderColor(color);
  view.setBorderWidth(width);
  setCorner(view, radius);
}
