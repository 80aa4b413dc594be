#include "CATEGORY/UIView+QDLShadowView.h"

#include "UIKit/Layout/Constraint.h"

void mx_setCornerAndShadow(ui::View& view, const std::optional<ui::Color>& color) {
  mx_setCornerAndShadow(view, color, 1);
}

void mx_setCornerAndShadow(ui::View& view, const std::optional<ui::Color>& color, double) {
  auto superview = view.superview();
  if (!superview || !color || view.backgroundColor().isClear()) return;
  auto shadowView = std::make_shared<ui::View>();
  shadowView->setBackgroundColor(view.backgroundColor());
  shadowView->setCornerRadius(view.cornerRadius());
  ui::View::Shadow shadow;
  shadow.color = *color;
  shadow.offset = {0, 3};
  shadow.opacity = 1;
  shadow.radius = 5;
  shadowView->setShadow(shadow);
  shadowView->setClipsToBounds(false);
  superview->insertSubviewBelow(shadowView, view);
  const auto card = view.shared_from_this();
  ui::makeConstraints(*shadowView, [&](ui::ConstraintMaker& make) { make.edges().equalTo(card); });
}
