#include "COMPONENT/CHART/OVMarketsSegmentView.h"

#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/SegmentedControl.h"

std::shared_ptr<OVMarketsSegmentView> OVMarketsSegmentView::initWithFrame(const ui::Rect& frame,
                                                                          std::vector<std::string> titles) {
  auto view = std::make_shared<OVMarketsSegmentView>(Token{}, frame, std::move(titles));
  if (!view->titles_.empty()) view->p_setupViews();
  return view;
}

OVMarketsSegmentView::OVMarketsSegmentView(Token, const ui::Rect& frame, std::vector<std::string> titles)
    : ui::View(frame), titles_(std::move(titles)) {}

void OVMarketsSegmentView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor_new);
  setCorner(*this, 4);

  segment_ = std::make_shared<ui::SegmentedControl>(titles_);
  segment_->setBackgroundColor(theme.backgroundColor_new);
  segment_->setSelectedSegmentIndex(0);
  segment_->setSelectedSegmentTintColor(ui::Color::whiteColor());
  ui::TextAttributes normal;
  normal.font = OVCommon::numberFontWithFontName("Roboto-Regular", 12);
  normal.foregroundColor = theme.subTitleColor_new;
  segment_->setTitleTextAttributes(normal, ui::ControlStateNormal);
  ui::TextAttributes selected;
  selected.font = OVCommon::numberFontWithFontName("Roboto-Bold", 12);
  selected.foregroundColor = theme.titleColor_new;
  segment_->setTitleTextAttributes(selected, ui::ControlStateSelected);
  auto weak = foundation::weakSelf(this);
  segment_->addTarget(
      [weak](ui::Control& control, ui::ControlEvent) {
        if (auto self = weak.lock()) self->p_onSegmentChanged(static_cast<ui::SegmentedControl&>(control));
      },
      ui::ControlEventValueChanged);
  addSubview(segment_);

  textLabel_ = OVEdgeLabel::ov_createEdgeLabelWith({0, 10, 0, 10}, "", ui::Color::hexOr("2E354B", ui::Color::black()),
                                                  ui::Font::systemFont(11, ui::FontWeight::Medium), ui::TextAlignment::Left);
  textLabel_->setBackgroundColor(backgroundColor());
  textLabel_->setAdjustsFontSizeToFitWidth(true);
  textLabel_->setHidden(true);
  addSubview(textLabel_);
}

void OVMarketsSegmentView::layoutSubviews() {
  ui::View::layoutSubviews();
  if (segment_) segment_->setFrame(bounds());
  if (textLabel_) textLabel_->setFrame(bounds());
}

void OVMarketsSegmentView::p_onSegmentChanged(ui::SegmentedControl& control) {
  const int64_t index = control.selectedSegmentIndex();
  if (block && index >= 0 && index < int64_t(titles_.size())) block(titles_[size_t(index)]);
}

void OVMarketsSegmentView::setShowText(bool show) {
  showText_ = show;
  if (textLabel_) textLabel_->setHidden(!show);
}

void OVMarketsSegmentView::updateAttributeText(const ui::AttributedString& text) {
  if (textLabel_) textLabel_->setAttributedText(text);
}
