#include "UIKit/Views/PagingTitleBar.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Lists/PagingListContainerView.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/TextLayout.h"
#include "UIKit/Views/ScrollView.h"

#include <algorithm>

namespace ui {

PagingTitleBar::PagingTitleBar(const Rect& frame) : View(frame) {}

std::shared_ptr<PagingTitleBar> PagingTitleBar::create(const Rect& frame) {
  auto bar = std::make_shared<PagingTitleBar>(frame);
  auto row = std::make_shared<ScrollView>(bar->bounds());
  row->setShowsHorizontalScrollIndicator(false);
  row->setBounces(false);
  bar->collection_ = row;
  bar->addSubview(bar->collection_);
  bar->indicatorView_ = std::make_shared<View>();
  bar->collection_->addSubview(bar->indicatorView_);
  return bar;
}

void PagingTitleBar::setListContainer(const std::shared_ptr<PagingListContainerView>& container) {
  container_ = container;
  auto weak = foundation::weakSelf(this);
  if (container) {
    container->didScrollToIndex = [weak](int64_t index) {
      if (auto self = weak.lock()) self->selectItemAtIndex(index);
    };
  }
}

void PagingTitleBar::reloadData() {
  for (auto& item : items_) item->removeFromSuperview();
  items_.clear();
  auto weak = foundation::weakSelf(this);
  for (size_t i = 0; i < titles.size(); ++i) {
    auto item = std::make_shared<Button>();
    item->setTitle(titles[i]);
    const int64_t index = int64_t(i);
    item->addTarget(
        [weak, index](Control&, ControlEvent) {
          if (auto self = weak.lock()) self->tapped(index);
        },
        ControlEventTouchUpInside);
    collection_->addSubview(item);
    items_.push_back(item);
  }
  if (selected_ >= int64_t(items_.size())) selected_ = 0;
  revealSelected_ = true;
  restyle();
  setNeedsLayout();
}

void PagingTitleBar::selectItemAtIndex(int64_t index) {
  if (index < 0 || index >= int64_t(items_.size())) return;
  selected_ = index;
  revealSelected_ = true;
  restyle();
  setNeedsLayout();
  if (didSelectItemAtIndex) didSelectItemAtIndex(index);
}

void PagingTitleBar::tapped(int64_t index) {
  if (auto container = container_.lock()) container->didClickSelectedItemAtIndex(index);
  selectItemAtIndex(index);
}

void PagingTitleBar::restyle() {
  collection_->setBackgroundColor(collectionBackgroundColor);
  for (size_t i = 0; i < items_.size(); ++i) {
    const bool on = int64_t(i) == selected_;
    items_[i]->setTitleColor(on ? titleSelectedColor : titleColor);
    items_[i]->titleLabel()->setFont(on ? titleSelectedFont : titleFont);
  }
  indicatorView_->setHidden(!indicator || items_.empty());
  if (indicator) indicatorView_->setBackgroundColor(indicator->color);
}

double PagingTitleBar::titleWidth(size_t index) const {
  // Measured in the wider of the two fonts, so a title keeps its place when it is chosen.
  const AttributedString text(index < items_.size() ? items_[index]->currentTitle().value_or("") : std::string());
  TextStyle normal, selected;
  normal.font = titleFont;
  selected.font = titleSelectedFont;
  return std::max(TextLayout::measure(text, normal, -1).width, TextLayout::measure(text, selected, -1).width);
}

void PagingTitleBar::layoutSubviews() {
  View::layoutSubviews();
  collection_->setFrame(bounds());
  const double w = bounds().width(), h = bounds().height();
  const size_t n = items_.size();
  // Titles share the width evenly while each fits its share; otherwise each takes its own width
  // with the room left shared between them, and when even that is too little the row scrolls.
  std::vector<double> widths(n);
  double sum = 0;
  bool fitEvenly = true;
  for (size_t i = 0; i < n; ++i) {
    widths[i] = titleWidth(i);
    sum += widths[i];
    if (widths[i] + kMinimumGap > w / double(n)) fitEvenly = false;
  }
  double x = 0, gap = 0, contentWidth = w;
  if (fitEvenly) {
    for (auto& width : widths) width = n ? w / double(n) : 0;
  } else {
    gap = std::max(kMinimumGap, (w - sum) / double(n + 1));
    x = gap;
    contentWidth = std::max(w, sum + gap * double(n + 1));
  }
  for (size_t i = 0; i < n; ++i) {
    items_[i]->setFrame({{x, 0}, {widths[i], h}});
    x += widths[i] + gap;
  }
  auto* row = static_cast<ScrollView*>(collection_.get());
  row->setContentSize({contentWidth, h});
  if (n == 0) return;
  const Rect item = items_[size_t(selected_)]->frame();
  if (indicator) {
    indicatorView_->setFrame(
        {{item.midX() - indicator->width / 2, h - indicator->height - indicator->verticalMargin},
         {indicator->width, indicator->height}});
    collection_->bringSubviewToFront(*indicatorView_);
  }
  // The chosen title comes to the middle as far as the row allows.
  if (revealSelected_ && !row->isDragging() && w > 0) {
    revealSelected_ = false;
    const double room = std::max(0.0, contentWidth - w);
    row->setContentOffset({std::clamp(item.midX() - w / 2, 0.0, room), 0});
  }
}

}  // namespace ui
