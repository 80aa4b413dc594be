#pragma once
// The pager: an outer table that scrolls a header away, pins a bar under the top edge, and fills
// the rest with a list area of one full list per tab. A data source gives header, bar and lists;
// the lists are made by the data source beforehand and loaded when first shown. One vertical drag
// moves the outer table until the bar pins, then the list under the finger; back down, the list
// returns to its top before the header comes back. The variant for lists that refresh themselves
// keeps the outer table from pulling and lets a list pull while the header shows whole.
// Main thread only.

#include "UIKit/Lists/PagingListContainerView.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewProtocols.h"

#include <functional>
#include <memory>

namespace ui {

class PagerView;

class PagerViewDataSource {
 public:
  virtual ~PagerViewDataSource() = default;
  virtual ViewPtr tableHeaderViewInPagerView(PagerView&) = 0;
  virtual double tableHeaderViewHeightInPagerView(PagerView&) = 0;
  virtual ViewPtr viewForPinSectionHeaderInPagerView(PagerView&) = 0;
  virtual double heightForPinSectionHeaderInPagerView(PagerView&) = 0;
  virtual int64_t numberOfListsInPagerView(PagerView&) = 0;
  virtual std::shared_ptr<PagerListView> pagerView(PagerView&, int64_t index) = 0;
  // The scroll view that pages the lists.
  virtual std::shared_ptr<ScrollView> scrollViewClassInListContainerViewInPagerView(PagerView&) {
    return std::make_shared<ScrollView>();
  }
  // Every scroll of the outer table.
  virtual void pagerViewMainTableViewDidScroll(PagerView&, ScrollView&) {}
};

// The outer table: its pan asks an outside delegate, when one is set, whether it may go with another.
class PagerMainTableView : public TableView {
 public:
  using TableView::TableView;
  std::weak_ptr<GestureRecognizerDelegate> gestureDelegate;
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer& own,
                                                                           GestureRecognizer& other) override;
};

class PagerView : public View, public TableViewDataSource, public TableViewDelegate {
 public:
  static std::shared_ptr<PagerView> create(const std::shared_ptr<PagerViewDataSource>& dataSource, bool listRefresh = false);

  const std::shared_ptr<PagerMainTableView>& mainTableView() const { return main_; }
  const std::shared_ptr<PagingListContainerView>& listContainerView() const { return container_; }
  const std::map<int64_t, std::shared_ptr<PagerListView>>& validListDict() const { return container_->validListDict(); }
  bool isListRefresh() const { return listRefresh_; }
  bool automaticallyDisplayListVerticalScrollIndicator = true;
  // How far below the top edge the bar pins (the header scrolls this much less).
  double pinSectionHeaderVerticalOffset = 0;
  void reloadData();

  void layoutSubviews() override;
  int64_t numberOfRowsInSection(TableView&, int64_t) override { return 1; }
  TableViewCellPtr cellForRowAtIndexPath(TableView& table, const IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(TableView&, const IndexPath&) override;
  std::optional<double> heightForHeaderInSection(TableView&, int64_t) override;
  ViewPtr viewForHeaderInSection(TableView&, int64_t) override;
  void scrollViewDidScroll(ScrollView& scrollView) override;

  // The outer table's offset at which the bar pins: the header's height less the pin offset.
  double mainTableViewMaxContentOffsetY() const;

 private:
  void listScrollViewDidScroll(ScrollView& list);
  static double minContentOffsetY(const ScrollView& list) { return -list.adjustedContentInset().top; }
  static void setOffsetY(ScrollView& scroll, double y);
  void setListIndicator(ScrollView& list, bool shown) const;

  std::weak_ptr<ScrollView> currentScrollingListView_;
  std::weak_ptr<PagerViewDataSource> dataSource_;
  std::shared_ptr<PagerMainTableView> main_;
  std::shared_ptr<PagingListContainerView> container_;
  double pagesHeight_ = 0;  // the pages' row height the outer table was last given
  bool listRefresh_ = false;
};

}  // namespace ui
