#include "TOPUP/VW/OVQuickTopupGirdCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

std::shared_ptr<OVQuickTopupGirdCell> OVQuickTopupGirdCell::viewWithAmount(const std::string& amount) {
  auto tile = std::make_shared<OVQuickTopupGirdCell>();
  tile->initWithAmount(amount);
  return tile;
}

void OVQuickTopupGirdCell::initWithAmount(const std::string& amount) {
  amount_ = amount;
  auto self = shared_from_this();
  setFrame({{0, 0}, {(OVBasePopup::shorterScreenSide() - 70) / 3, 45}});
  setBorderWidth(1);
  setCornerRadius(4);
  setClipsToBounds(true);
  amountL = labelWithText(amount, ui::Font::systemFont(15, ui::FontWeight::Bold), colorWithHexStringOrClear("434061"),
                          ui::TextAlignment::Center);
  // A long amount ("IDR 15,000,000.00") shrinks to the tile rather than being cut.
  amountL->setAdjustsFontSizeToFitWidth(true);
  amountL->setMinimumScaleFactor(0.6);
  addSubview(amountL);
  ui::makeConstraints(*amountL, [&](ui::ConstraintMaker& m) {
    m.center().equalTo(self);
    m.left().greaterThanOrEqualTo(self).offset(10);
    m.right().lessThanOrEqualTo(self).offset(-10);
  });
  auto weak = foundation::weakSelf(this);
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    auto s = weak.lock();
    if (s && !s->disabled_ && s->selectBlock) s->selectBlock();
  }));
  restyle();
}

void OVQuickTopupGirdCell::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  restyle();
}

void OVQuickTopupGirdCell::setDisabled(bool disabled) {
  disabled_ = disabled;
  restyle();
}

void OVQuickTopupGirdCell::restyle() {
  if (disabled_) {
    setBackgroundColor(colorWithHexStringOrClear("F5F5F5"));
    setBorderColor(colorWithHexStringOrClear("E5E5E5"));
    amountL->setTextColor(colorWithHexStringOrClear("C5C8CD"));
    return;
  }
  setBackgroundColor(selected_ ? colorWithHexStringOrClear("E8EDFF") : ui::Color::whiteColor());
  setBorderColor(colorWithHexStringOrClear(selected_ ? "4775FF" : "8E9DBC"));
  amountL->setTextColor(colorWithHexStringOrClear(selected_ ? "4673F8" : "434061"));
}
