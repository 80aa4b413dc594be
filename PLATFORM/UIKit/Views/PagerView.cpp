#include "UIKit/Views/PagerView.h"

#include "UIKit/Lists/TableViewCell.h"

#include <algorithm>
#include <cmath>

namespace ui {

bool PagerMainTableView::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer& own,
                                                                                             GestureRecognizer& other) {
  if (auto d = gestureDelegate.lock())
    return d->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(own, other);
  return TableView::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(own, other);
}

std::shared_ptr<PagerView> PagerView::create(const std::shared_ptr<PagerViewDataSource>& dataSource, bool listRefresh) {
  auto pager = std::make_shared<PagerView>();
  pager->dataSource_ = dataSource;
  pager->listRefresh_ = listRefresh;
  pager->main_ = std::make_shared<PagerMainTableView>();
  pager->main_->setSeparatorStyle(TableViewSeparatorStyle::None);
  pager->main_->setShowsVerticalScrollIndicator(false);
  // The pager pins its bar by its own offsets; the screen places it clear of the bars.
  pager->main_->setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior::Never);
  pager->main_->registerClass<TableViewCell>("PagerListCell");
  std::weak_ptr<PagerView> weak = pager;
  auto pages = dataSource ? dataSource->scrollViewClassInListContainerViewInPagerView(*pager) : nullptr;
  pager->container_ = PagingListContainerView::create(
      pages,
      [weak]() -> int64_t {
        auto self = weak.lock();
        auto source = self ? self->dataSource_.lock() : nullptr;
        return source ? source->numberOfListsInPagerView(*self) : 0;
      },
      [weak](int64_t index) -> std::shared_ptr<PagerListView> {
        auto self = weak.lock();
        auto source = self ? self->dataSource_.lock() : nullptr;
        return source ? source->pagerView(*self, index) : nullptr;
      });
  pager->container_->didLoadList = [weak](PagerListView& list) {
    auto self = weak.lock();
    if (!self) return;
    if (auto scroll = list.listScrollView()) {
      if (!self->automaticallyDisplayListVerticalScrollIndicator) scroll->setShowsVerticalScrollIndicator(false);
    }
    std::weak_ptr<PagerView> owner = self;
    list.listViewDidScrollCallback([owner](ScrollView& scroll) {
      if (auto pager = owner.lock()) pager->listScrollViewDidScroll(scroll);
    });
  };
  pager->main_->setDataSource(std::static_pointer_cast<TableViewDataSource>(pager));
  pager->main_->setDelegate(std::static_pointer_cast<TableViewDelegate>(pager));
  pager->addSubview(pager->main_);
  pager->reloadData();
  return pager;
}

void PagerView::reloadData() {
  auto source = dataSource_.lock();
  if (source) {
    auto header = source->tableHeaderViewInPagerView(*this);
    if (header) {
      Rect f = header->frame();
      f.size.height = source->tableHeaderViewHeightInPagerView(*this);
      header->setFrame(f);
    }
    main_->setTableHeaderView(header);
  }
  pagesHeight_ = heightForRowAtIndexPath(*main_, IndexPath::forRow(0, 0)).value_or(0);
  main_->reloadData();
  container_->reloadData();
}

void PagerView::layoutSubviews() {
  View::layoutSubviews();
  main_->setFrame(bounds());
  // The pages' row takes its height from the pager's: a pager that grows or shrinks asks for it
  // again, or the pages keep the old end and leave a blank band (or reach under what lies below).
  const double pages = heightForRowAtIndexPath(*main_, IndexPath::forRow(0, 0)).value_or(0);
  if (pages != pagesHeight_) {
    pagesHeight_ = pages;
    main_->reloadRowsAtIndexPaths({IndexPath::forRow(0, 0)});
  }
}

TableViewCellPtr PagerView::cellForRowAtIndexPath(TableView& table, const IndexPath& path) {
  auto cell = table.dequeueReusableCellWithIdentifier("PagerListCell", path);
  cell->setSelectionStyle(TableViewCellSelectionStyle::None);
  if (container_->superview() != cell->contentView()) {
    container_->removeFromSuperview();
    cell->contentView()->addSubview(container_);
  }
  auto height = heightForRowAtIndexPath(table, path).value_or(0);
  container_->setFrame({{0, 0}, {bounds().width(), height}});
  return cell;
}

std::optional<double> PagerView::heightForRowAtIndexPath(TableView&, const IndexPath&) {
  auto source = dataSource_.lock();
  const double bar = source ? source->heightForPinSectionHeaderInPagerView(*this) : 0;
  return std::max(0.0, bounds().height() - bar);
}

std::optional<double> PagerView::heightForHeaderInSection(TableView&, int64_t) {
  auto source = dataSource_.lock();
  return source ? source->heightForPinSectionHeaderInPagerView(*this) : 0;
}

double PagerView::mainTableViewMaxContentOffsetY() const {
  auto source = dataSource_.lock();
  return source ? std::floor(std::max(
                      0.0, source->tableHeaderViewHeightInPagerView(const_cast<PagerView&>(*this)) -
                               pinSectionHeaderVerticalOffset))
                : 0;
}

void PagerView::setOffsetY(ScrollView& scroll, double y) {
  if (scroll.contentOffset().y != y) scroll.setContentOffset({scroll.contentOffset().x, y});
}

void PagerView::setListIndicator(ScrollView& list, bool shown) const {
  if (automaticallyDisplayListVerticalScrollIndicator) list.setShowsVerticalScrollIndicator(shown);
}

void PagerView::listScrollViewDidScroll(ScrollView& list) {
  currentScrollingListView_ = std::static_pointer_cast<ScrollView>(list.shared_from_this());
  const double pin = mainTableViewMaxContentOffsetY();
  const double top = minContentOffsetY(list);
  // A list pulled down while the header shows whole keeps its own pull-to-refresh.
  if (listRefresh_ && list.contentOffset().y <= top && main_->contentOffset().y <= 0) return;
  if (main_->contentOffset().y < pin) {
    // The header still shows: the outer table takes the drag and the list stays at its top.
    setOffsetY(list, top);
    setListIndicator(list, false);
  } else {
    setOffsetY(*main_, pin);
    setListIndicator(list, true);
  }
}

void PagerView::scrollViewDidScroll(ScrollView& scrollView) {
  if (&scrollView != main_.get()) return;
  const double pin = mainTableViewMaxContentOffsetY();
  auto current = currentScrollingListView_.lock();
  // A list scrolled into its content holds the bar pinned.
  if (current && current->contentOffset().y > minContentOffsetY(*current)) setOffsetY(*main_, pin);
  if (main_->contentOffset().y < pin) {
    // With the header back in view every list starts again from its top (a list pulling to refresh
    // is left to finish).
    for (const auto& [index, list] : validListDict()) {
      auto scroll = list ? list->listScrollView() : nullptr;
      if (!scroll) continue;
      const double top = minContentOffsetY(*scroll);
      if (!listRefresh_ || scroll->contentOffset().y > top) setOffsetY(*scroll, top);
    }
  }
  if (auto source = dataSource_.lock()) source->pagerViewMainTableViewDidScroll(*this, scrollView);
}

ViewPtr PagerView::viewForHeaderInSection(TableView&, int64_t) {
  auto source = dataSource_.lock();
  return source ? source->viewForPinSectionHeaderInPagerView(*this) : nullptr;
}

}  // namespace ui
