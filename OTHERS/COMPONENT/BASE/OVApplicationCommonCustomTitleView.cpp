#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"

#include <algorithm>

double OVScreenShortSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

std::shared_ptr<OVApplicationCommonCustomTitleView> OVApplicationCommonCustomTitleView::create() {
  std::shared_ptr<OVApplicationCommonCustomTitleView> view(new OVApplicationCommonCustomTitleView());
  view->titleLabel_ = std::make_shared<ui::Label>();
  view->titleLabel_->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  view->titleLabel_->setTextColor(OVApplicationThemeManager::sharedManager().titleColor_new);
  view->titleLabel_->setTextAlignment(ui::TextAlignment::Left);
  view->addSubview(view->titleLabel_);
  return view;
}

void OVApplicationCommonCustomTitleView::setAttr(std::optional<ui::AttributedString> attr) {
  attr_ = attr;
  titleLabel_->setAttributedText(std::move(attr));
  setNeedsLayout();
}

void OVApplicationCommonCustomTitleView::setString(std::string text) {
  string_ = text;
  titleLabel_->setText(text);
  setNeedsLayout();
}

void OVApplicationCommonCustomTitleView::addViewBehindTitle(const ui::ViewPtr& view) {
  if (viewBehindTitle_) viewBehindTitle_->removeFromSuperview();
  viewBehindTitle_ = view;
  if (!view) return;
  behindSize_ = view->frame().size;
  addSubview(view);
  setNeedsLayout();
}

ui::Size OVApplicationCommonCustomTitleView::intrinsicContentSize() const { return {OVScreenShortSide(), 44}; }

void OVApplicationCommonCustomTitleView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Size fit = titleLabel_->intrinsicContentSize();
  const double h = bounds().size.height;
  titleLabel_->setFrame({{0, (h - fit.height) / 2}, fit});
  if (viewBehindTitle_)
    viewBehindTitle_->setFrame({{fit.width + 5, (h - behindSize_.height) / 2}, behindSize_});
}
