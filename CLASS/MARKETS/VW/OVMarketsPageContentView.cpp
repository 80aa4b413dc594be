#include "MARKETS/VW/OVMarketsPageContentView.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<OVMarketsPageContentView> OVMarketsPageContentView::create(const ui::ViewControllerPtr& parent,
                                                                           std::vector<ui::ViewControllerPtr> children) {
  auto area = std::make_shared<OVMarketsPageContentView>();
  area->parent_ = parent;
  area->children_ = std::move(children);
  area->loaded_.assign(area->children_.size(), false);
  area->scroll_ = std::make_shared<ui::ScrollView>();
  area->scroll_->setPagingEnabled(true);
  area->scroll_->setBounces(false);
  area->scroll_->setShowsHorizontalScrollIndicator(false);
  area->scroll_->setDelegate(area);
  area->addSubview(area->scroll_);
  for (const auto& child : area->children_)
    if (parent && child) parent->addChildViewController(child);
  return area;
}

void OVMarketsPageContentView::loadPage(size_t index) {
  if (index >= children_.size() || loaded_[index]) return;
  loaded_[index] = true;
  auto child = children_[index];
  scroll_->addSubview(child->view());
  setNeedsLayout();
}

void OVMarketsPageContentView::setPageIndex(int64_t index) {
  if (index < 0 || index >= int64_t(children_.size())) return;
  current_ = index;
  loadPage(size_t(index));
  layoutIfNeeded();
  scroll_->setContentOffset({bounds().width() * double(index), 0});
}

void OVMarketsPageContentView::layoutSubviews() {
  ui::View::layoutSubviews();
  scroll_->setFrame(bounds());
  const double w = bounds().width(), h = bounds().height();
  scroll_->setContentSize({w * double(children_.size()), h});
  for (size_t i = 0; i < children_.size(); ++i)
    if (loaded_[i]) children_[i]->view()->setFrame({{w * double(i), 0}, {w, h}});
  if (loaded_.empty()) return;
  loadPage(size_t(current_));
  if (!scroll_->isDragging()) scroll_->setContentOffset({w * double(current_), 0});
}

void OVMarketsPageContentView::scrollViewWillBeginDragging(ui::ScrollView&) {
  if (onBeginDragging) onBeginDragging();
}

void OVMarketsPageContentView::scrollViewDidScroll(ui::ScrollView& s) {
  const double w = bounds().width();
  if (w <= 0 || !s.isDragging()) return;
  const double at = s.contentOffset().x / w;
  const int64_t target = int64_t(at > double(current_) ? std::ceil(at) : std::floor(at));
  const int64_t clamped = std::clamp<int64_t>(target, 0, int64_t(children_.size()) - 1);
  loadPage(size_t(clamped));
  if (onScrollTowards) onScrollTowards(clamped);
}

void OVMarketsPageContentView::scrollViewDidEndDecelerating(ui::ScrollView& s) {
  const double w = bounds().width();
  if (w <= 0 || children_.empty()) return;
  current_ = std::clamp<int64_t>(int64_t(std::lround(s.contentOffset().x / w)), 0, int64_t(children_.size()) - 1);
  loadPage(size_t(current_));
  if (onSettle) onSettle(current_);
}
