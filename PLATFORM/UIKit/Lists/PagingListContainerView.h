#pragma once
// The list area of the pager: one page per list in a horizontally paging scroll view (of a kind
// the data source chooses), each list's view loaded when its page is first shown and kept. Main
// thread only.

#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <map>
#include <memory>

namespace ui {

// A list the pager shows: its view, the scroll view inside it, and the callback it runs when that
// scroll view scrolls.
class PagerListView {
 public:
  virtual ~PagerListView() = default;
  virtual ViewPtr listView() = 0;
  virtual std::shared_ptr<ScrollView> listScrollView() = 0;
  virtual void listViewDidScrollCallback(std::function<void(ScrollView&)> callback) = 0;
  // A scroll view nested inside the list's content whose gestures the outer table must leave alone.
  virtual ViewPtr nestContentScrollView() { return nullptr; }
  // The list became the one shown: on its first showing and whenever paging returns to it.
  virtual void listDidAppear() {}
};

class PagingListContainerView : public View, public ScrollViewDelegate {
 public:
  using ListProvider = std::function<std::shared_ptr<PagerListView>(int64_t index)>;
  using CountProvider = std::function<int64_t()>;

  static std::shared_ptr<PagingListContainerView> create(std::shared_ptr<ScrollView> pages, CountProvider count,
                                                         ListProvider list);

  const std::shared_ptr<ScrollView>& scrollView() const { return pages_; }
  // Acts as if the title at `index` had been tapped: pages there at once and loads that list.
  void didClickSelectedItemAtIndex(int64_t index);
  int64_t currentIndex() const { return current_; }
  const std::map<int64_t, std::shared_ptr<PagerListView>>& validListDict() const { return loaded_; }
  std::function<void(int64_t)> didScrollToIndex;
  // The pages moved; the position in pages, fractions between two.
  std::function<void(double)> didScroll;
  std::function<void(PagerListView&)> didLoadList;

  void reloadData();
  // Forgets every loaded list and returns to the first page (the lists were replaced).
  void removeAllLists();
  void layoutSubviews() override;
  void scrollViewDidScroll(ScrollView&) override;
  void scrollViewDidEndDecelerating(ScrollView&) override;

 private:
  // True when the list at `index` was loaded just now.
  bool loadList(int64_t index);
  void appear(int64_t index);
  std::shared_ptr<ScrollView> pages_;
  CountProvider count_;
  ListProvider list_;
  std::map<int64_t, std::shared_ptr<PagerListView>> loaded_;
  int64_t current_ = 0;
};

}  // namespace ui
