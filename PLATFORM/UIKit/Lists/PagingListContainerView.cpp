#include "UIKit/Lists/PagingListContainerView.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::shared_ptr<PagingListContainerView> PagingListContainerView::create(std::shared_ptr<ScrollView> pages,
                                                                         CountProvider count, ListProvider list) {
  auto view = std::make_shared<PagingListContainerView>();
  view->pages_ = pages ? std::move(pages) : std::make_shared<ScrollView>();
  view->count_ = std::move(count);
  view->list_ = std::move(list);
  view->pages_->setPagingEnabled(true);
  view->pages_->setShowsHorizontalScrollIndicator(false);
  view->pages_->setDelegate(std::static_pointer_cast<ScrollViewDelegate>(view));
  view->addSubview(view->pages_);
  return view;
}

void PagingListContainerView::reloadData() {
  setNeedsLayout();
  if (count_ && count_() > 0) {
    const int64_t index = std::clamp<int64_t>(current_, 0, count_() - 1);
    if (loadList(index)) appear(index);
  }
}

void PagingListContainerView::removeAllLists() {
  for (auto& [index, list] : loaded_)
    if (auto v = list ? list->listView() : nullptr) v->removeFromSuperview();
  loaded_.clear();
  current_ = 0;
  setNeedsLayout();
}

void PagingListContainerView::appear(int64_t index) {
  const auto found = loaded_.find(index);
  if (found != loaded_.end() && found->second) found->second->listDidAppear();
}

bool PagingListContainerView::loadList(int64_t index) {
  if (loaded_.count(index) || !list_) return false;
  auto list = list_(index);
  if (!list) return false;
  loaded_[index] = list;
  if (auto v = list->listView()) {
    v->setFrame({{bounds().width() * double(index), 0}, bounds().size});
    pages_->addSubview(v);
  }
  if (didLoadList) didLoadList(*list);
  return true;
}

void PagingListContainerView::didClickSelectedItemAtIndex(int64_t index) {
  const int64_t count = count_ ? count_() : 0;
  if (index < 0 || index >= count) return;
  const bool moved = index != current_;
  current_ = index;
  const bool loaded = loadList(index);
  pages_->setContentOffset({bounds().width() * double(index), 0}, false);
  if (moved || loaded) appear(index);
}

void PagingListContainerView::layoutSubviews() {
  View::layoutSubviews();
  pages_->setFrame(bounds());
  const int64_t count = count_ ? count_() : 0;
  pages_->setContentSize({bounds().width() * double(count), bounds().height()});
  for (auto& [index, list] : loaded_)
    if (auto v = list->listView()) v->setFrame({{bounds().width() * double(index), 0}, bounds().size});
  pages_->setContentOffset({bounds().width() * double(current_), 0}, false);
}

void PagingListContainerView::scrollViewDidScroll(ScrollView& scrollView) {
  if (didScroll && bounds().width() > 0) didScroll(scrollView.contentOffset().x / bounds().width());
}

void PagingListContainerView::scrollViewDidEndDecelerating(ScrollView& scrollView) {
  if (bounds().width() <= 0) return;
  const int64_t index = int64_t(std::lround(scrollView.contentOffset().x / bounds().width()));
  if (index == current_) return;
  current_ = index;
  loadList(index);
  if (didScrollToIndex) didScrollToIndex(index);
  appear(index);
}

}  // namespace ui
