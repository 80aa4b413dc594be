#include "ACCOUNT/VW/OVTradeActiveAccountFlowProgressView.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Style.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

#include <algorithm>

// Segment ----------------------------------------------------------------------------------------

std::shared_ptr<OVTradeActiveAccountFlowProgressItemView> OVTradeActiveAccountFlowProgressItemView::create() {
  auto item = std::make_shared<OVTradeActiveAccountFlowProgressItemView>();
  item->p_setupViews();
  return item;
}

void OVTradeActiveAccountFlowProgressItemView::p_setupViews() {
  bottomGrayView = std::make_shared<ui::View>();
  bottomGrayView->setBackgroundColor(ui::Color::hexOr("DBDCE0", ui::Color::clear()));
  addSubview(bottomGrayView);
  ui::makeConstraints(*bottomGrayView, [&](ui::ConstraintMaker& m) { m.edges().equalTo(shared_from_this()); });

  topProgressView = std::make_shared<ui::View>();
  topProgressView->setBackgroundColor(OVApplicationThemeManager::sharedManager().titleColor);
  addSubview(topProgressView);
  ui::makeConstraints(*topProgressView, [&](ui::ConstraintMaker& m) {
    m.top().left().bottom().equalTo(shared_from_this());
    barWidth_ = m.width().equalTo(0).group();
  });
  // Both ends capped by half circles, whatever height the segment is given.
  setLayoutSubviewsCallback([this](ui::View&) {
    setCorner(*bottomGrayView, bottomGrayView->bounds().height() / 2);
    setCorner(*topProgressView, topProgressView->bounds().height() / 2);
  });
}

void OVTradeActiveAccountFlowProgressItemView::fill(bool animated) {
  filled = true;
  barWidth_->setOffset(bounds().width());
  if (animated) {
    ui::animate(0.25, 0, ui::AnimationOptionCurveLinear, [this] { layoutIfNeeded(); });
  } else {
    layoutIfNeeded();
  }
}

// Bar --------------------------------------------------------------------------------------------

std::shared_ptr<OVTradeActiveAccountFlowProgressView> OVTradeActiveAccountFlowProgressView::viewWithSteps(
    int64_t steps, int64_t currentStep) {
  auto view = std::make_shared<OVTradeActiveAccountFlowProgressView>();
  view->initWithSteps(steps, currentStep);
  return view;
}

void OVTradeActiveAccountFlowProgressView::initWithSteps(int64_t steps, int64_t currentStep) {
  steps_ = steps;
  currentStep_ = currentStep;
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double w = std::min(screen.width, screen.height);
  setFrame({{0, 0}, {w, 27}});
  setBackgroundColor(theme.backgroundColor);
  const double width = frame().width(), height = frame().height();

  stepLabel_ = labelWithText("", ui::Font::systemFont(13, ui::FontWeight::Medium), theme.titleColor_new,
                             ui::TextAlignment::Left);
  stepLabel_->setFrame({{20, 0}, {width - 40, 18}});
  addSubview(stepLabel_);
  p_updateStepText();

  if (steps_ <= 0) return;
  const double segment = (width - 40 - double(steps_ - 1) * 12) / double(steps_);
  for (int64_t i = 1; i <= steps_; ++i) {
    auto item = OVTradeActiveAccountFlowProgressItemView::create();
    item->setTag(kItemTagBase + i);
    item->setFrame({{20 + (segment + 12) * double(i - 1), height - 2}, {segment, 2}});
    addSubview(item);
    if (i <= currentStep_) item->fill(false);
  }
}

std::shared_ptr<OVTradeActiveAccountFlowProgressItemView> OVTradeActiveAccountFlowProgressView::itemForStep(int64_t step) {
  return std::dynamic_pointer_cast<OVTradeActiveAccountFlowProgressItemView>(viewWithTag(kItemTagBase + step));
}

void OVTradeActiveAccountFlowProgressView::next() {
  if (currentStep_ >= steps_) return;
  ++currentStep_;
  if (auto item = itemForStep(currentStep_)) item->fill(true);
  p_updateStepText();
}

void OVTradeActiveAccountFlowProgressView::p_updateStepText() {
  stepLabel_->setText(ov_stringWithFormat("%ld/%ld", {std::to_string(currentStep_), std::to_string(steps_)}));
}
