#include "CATEGORY/UIView+Badge.h"

#include "UIKit/Layout/Constraint.h"

std::shared_ptr<ui::BadgeView> ov_addDotBadge(ui::View& host, double height, ui::Point offset) {
  auto dot = std::make_shared<ui::BadgeView>(ui::BadgeView::Style::Dot);
  dot->setBadgeHeight(height);
  dot->setCount(0);
  host.addSubview(dot);
  ui::makeConstraints(*dot, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{height, height});
    m.centerX().equalTo(ui::anchor(std::static_pointer_cast<ui::View>(host.shared_from_this()), ui::LayoutAttribute::Right)).offset(offset.x);
    m.centerY().equalTo(ui::anchor(std::static_pointer_cast<ui::View>(host.shared_from_this()), ui::LayoutAttribute::Top)).offset(offset.y);
  });
  return dot;
}
