#include "COMPONENT/CHART/OVKlineTypeView.h"

#include "CATEGORY/OVCommon.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/PagingTitleBar.h"

std::shared_ptr<OVKlineTypeView> OVKlineTypeView::initWithFrame(const ui::Rect& frame, std::vector<OVKLineTypeModel> models) {
  auto view = std::make_shared<OVKlineTypeView>(Token{}, frame, std::move(models));
  view->setupViews();
  return view;
}

OVKlineTypeView::OVKlineTypeView(Token, const ui::Rect& frame, std::vector<OVKLineTypeModel> models)
    : ui::View(frame), timeModelArray_(std::move(models)) {}

void OVKlineTypeView::setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  titleView_ = ui::PagingTitleBar::create({0, 0, bounds().width(), bounds().height()});
  titleView_->titleFont = OVCommon::numberFontWithFontName("Roboto-Regular", 15);
  titleView_->titleSelectedFont = titleView_->titleFont;
  titleView_->titleColor = theme.subTitleColor;
  titleView_->titleSelectedColor = theme.titleColor;
  ui::PagingTitleBar::Indicator indicator;
  indicator.color = theme.titleColor;
  indicator.width = 10;
  indicator.height = 2;
  titleView_->indicator = indicator;
  for (const auto& model : timeModelArray_) titleView_->titles.push_back(model.title);
  titleView_->collectionBackgroundColor = theme.backgroundColor;
  titleView_->reloadData();
  titleView_->indicatorView()->setCornerRadius(1);
  auto weak = foundation::weakSelf(this);
  titleView_->didSelectItemAtIndex = [weak](int64_t index) {
    if (auto self = weak.lock()) self->titleViewDidSelectItemAtIndex(index);
  };
  addSubview(titleView_);
  setBackgroundColor(theme.backgroundColor);
  selectIndex_ = 0;
  if (!timeModelArray_.empty()) selectedTimeViewModel_ = timeModelArray_.front();
}

void OVKlineTypeView::layoutSubviews() {
  ui::View::layoutSubviews();
  titleView_->setFrame(bounds());
}

void OVKlineTypeView::setBackgroundColor(const ui::Color& color) {
  ui::View::setBackgroundColor(color);
  if (titleView_) titleView_->setBackgroundColor(color);
}

void OVKlineTypeView::changeQrnKLineViewsTimeModeOfTheCode(const std::string& code) {
  for (size_t i = 0; i < timeModelArray_.size(); ++i) {
    if (timeModelArray_[i].code == code) {
      updateQrnKLineViewTimeModeOfLocationIndex(int64_t(i));
      return;
    }
  }
}

void OVKlineTypeView::updateQrnKLineViewTimeModeOfLocationIndex(int64_t index) {
  if (index < 0 || index >= int64_t(timeModelArray_.size())) return;
  titleView_->selectItemAtIndex(index);
}

void OVKlineTypeView::titleViewDidSelectItemAtIndex(int64_t index) {
  if (index < 0 || index >= int64_t(timeModelArray_.size()) || index == selectIndex_) return;
  selectIndex_ = index;
  selectedTimeViewModel_ = timeModelArray_[size_t(index)];
  if (clickCallBack) clickCallBack(*selectedTimeViewModel_, index);
}
