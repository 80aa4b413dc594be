// The pager's list pages fill what the pager leaves under its pinned bar, also after the pager
// itself changes height (a card at the foot of the screen comes and goes).
#include "UIKit/Views/PagerView.h"

#include "UIKit/Lists/PagingListContainerView.h"
#include "UIKit/Views/ScrollView.h"

#include <gtest/gtest.h>

namespace {

class OneList : public ui::PagerListView {
 public:
  OneList() : scroll_(std::make_shared<ui::ScrollView>()) {}
  ui::ViewPtr listView() override { return scroll_; }
  std::shared_ptr<ui::ScrollView> listScrollView() override { return scroll_; }
  void listViewDidScrollCallback(std::function<void(ui::ScrollView&)>) override {}

 private:
  std::shared_ptr<ui::ScrollView> scroll_;
};

class Source : public ui::PagerViewDataSource {
 public:
  ui::ViewPtr tableHeaderViewInPagerView(ui::PagerView&) override { return header; }
  double tableHeaderViewHeightInPagerView(ui::PagerView&) override { return 200; }
  ui::ViewPtr viewForPinSectionHeaderInPagerView(ui::PagerView&) override { return bar; }
  double heightForPinSectionHeaderInPagerView(ui::PagerView&) override { return 50; }
  int64_t numberOfListsInPagerView(ui::PagerView&) override { return 1; }
  std::shared_ptr<ui::PagerListView> pagerView(ui::PagerView&, int64_t) override { return list; }

  ui::ViewPtr header = std::make_shared<ui::View>();
  ui::ViewPtr bar = std::make_shared<ui::View>();
  std::shared_ptr<OneList> list = std::make_shared<OneList>();
};

TEST(PagerView, ThePagesFollowThePagersHeightBothWays) {
  auto source = std::make_shared<Source>();
  auto pager = ui::PagerView::create(source);
  pager->setFrame({{0, 0}, {375, 600}});
  pager->layoutIfNeeded();
  const auto pagesHeight = [&] { return pager->listContainerView()->frame().height(); };
  ASSERT_EQ(pagesHeight(), 550);
  // Shorter, scrolled to the pinned bar, then back to full height: the pages follow each time,
  // and the scroll stays where it was.
  for (const double height : {480.0, 600.0, 700.0}) {
    pager->mainTableView()->setContentOffset({0, 200});
    pager->setFrame({{0, 0}, {375, height}});
    pager->layoutIfNeeded();
    EXPECT_EQ(pagesHeight(), height - 50) << "pager " << height << " high";
    EXPECT_EQ(pager->mainTableView()->contentSize().height, 200 + height) << "pager " << height << " high";
    EXPECT_EQ(pager->mainTableView()->contentOffset().y, 200) << "pager " << height << " high";
  }
}

}  // namespace
