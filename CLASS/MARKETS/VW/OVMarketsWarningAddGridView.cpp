#include "MARKETS/VW/OVMarketsWarningAddGridView.h"

#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"

std::shared_ptr<OVMarketsWarningAddGridView> OVMarketsWarningAddGridView::viewWithTitle(
    const std::string& title, bool selected, std::function<void()> selectBlock) {
  auto view = std::make_shared<OVMarketsWarningAddGridView>();
  view->initWithTitle(title, selected, std::move(selectBlock));
  return view;
}

void OVMarketsWarningAddGridView::initWithTitle(const std::string& text, bool selected,
                                                std::function<void()> selectBlock) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  title = text;
  block = std::move(selectBlock);
  setBackgroundColor(ui::Color::whiteColor());
  outCircle = std::make_shared<ui::View>();
  outCircle->setCornerRadius(6);
  outCircle->setBorderWidth(1);
  outCircle->setBackgroundColor(ui::Color::whiteColor());
  addSubview(outCircle);
  ui::makeConstraints(*outCircle, [&](ui::ConstraintMaker& m) {
    m.left().centerY().equalTo(shared_from_this());
    m.size().equalTo(ui::Size{12, 12});
  });
  inCircle = std::make_shared<ui::View>();
  inCircle->setCornerRadius(4);
  outCircle->addSubview(inCircle);
  ui::makeConstraints(*inCircle, [&](ui::ConstraintMaker& m) {
    m.center().equalTo(outCircle);
    m.size().equalTo(ui::Size{8, 8});
  });
  titleLabel = labelWithText(title, ui::Font::systemFont(13), theme.titleColor, ui::Color::clear(),
                             ui::TextAlignment::Left);
  addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(outCircle, ui::LayoutAttribute::Right)).offset(10);
    m.right().lessThanOrEqualTo(shared_from_this());
    m.centerY().equalTo(shared_from_this());
  });
  auto weak = foundation::weakSelf(this);
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->tap();
  }));
  setSelectFlag(selected);
}

void OVMarketsWarningAddGridView::setSelectFlag(bool flag) {
  selectFlag_ = flag;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  outCircle->setBorderColor(flag ? theme.mainColor : ui::Color::hexOr("999999", theme.subTitleColor));
  inCircle->setBackgroundColor(flag ? theme.mainColor : ui::Color::whiteColor());
}

void OVMarketsWarningAddGridView::tap() {
  if (selectFlag_) return;
  setSelectFlag(true);
  if (auto parent = superview()) {
    for (const auto& sibling : parent->subviews()) {
      auto grid = std::dynamic_pointer_cast<OVMarketsWarningAddGridView>(sibling);
      if (grid && grid.get() != this) grid->setSelectFlag(false);
    }
  }
  if (block) block();
}
