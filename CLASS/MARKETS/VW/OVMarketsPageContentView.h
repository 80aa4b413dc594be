#pragma once
// The paged content area of the Markets screens: one child screen per page side by side in a
// sideways-paging scroll view, each child's view loaded when its page is first shown. It tells
// its owner when a drag starts, which page a scroll heads for and where it settles. The parent
// screen owns the children; the area holds it weakly. Main thread only.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Views/ScrollView.h"

#include <functional>
#include <memory>
#include <vector>

class OVMarketsPageContentView : public ui::View, public ui::ScrollViewDelegate {
 public:
  static std::shared_ptr<OVMarketsPageContentView> create(const ui::ViewControllerPtr& parent,
                                                          std::vector<ui::ViewControllerPtr> children);

  // Shows page `index` at once (and loads it); an index past the pages changes nothing.
  void setPageIndex(int64_t index);
  int64_t pageIndex() const { return current_; }
  void setScrollEnabled(bool enabled) { scroll_->setScrollEnabled(enabled); }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scroll_; }
  const std::vector<ui::ViewControllerPtr>& children() const { return children_; }

  std::function<void()> onBeginDragging;
  std::function<void(int64_t target)> onScrollTowards;
  std::function<void(int64_t index)> onSettle;

  void layoutSubviews() override;
  void scrollViewWillBeginDragging(ui::ScrollView&) override;
  void scrollViewDidScroll(ui::ScrollView&) override;
  void scrollViewDidEndDecelerating(ui::ScrollView&) override;

 private:
  void loadPage(size_t index);
  std::weak_ptr<ui::ViewController> parent_;
  std::vector<ui::ViewControllerPtr> children_;
  std::vector<bool> loaded_;
  std::shared_ptr<ui::ScrollView> scroll_;
  int64_t current_ = 0;
};
