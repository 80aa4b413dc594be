#include "UIKit/Views/PagingTitleBar.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Lists/PagingListContainerView.h"

#include <algorithm>

namespace ui {

PagingTitleBar::PagingTitleBar(const Rect& frame) : View(frame) {}

std::shared_ptr<PagingTitleBar> PagingTitleBar::create(const Rect& frame) {
  auto bar = std::make_shared<PagingTitleBar>(frame);
  bar->collection_ = std::make_shared<View>(bar->bounds());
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
  restyle();
  setNeedsLayout();
}

void PagingTitleBar::selectItemAtIndex(int64_t index) {
  if (index < 0 || index >= int64_t(items_.size())) return;
  selected_ = index;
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

void PagingTitleBar::layoutSubviews() {
  View::layoutSubviews();
  collection_->setFrame(bounds());
  // Titles share the width evenly.
  const double width = items_.empty() ? 0 : bounds().width() / double(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) items_[i]->setFrame({{width * double(i), 0}, {width, bounds().height()}});
  if (indicator && !items_.empty()) {
    const Rect item = items_[size_t(selected_)]->frame();
    indicatorView_->setFrame(
        {{item.midX() - indicator->width / 2, bounds().height() - indicator->height - indicator->verticalMargin},
         {indicator->width, indicator->height}});
    collection_->bringSubviewToFront(*indicatorView_);
  }
}

}  // namespace ui
