#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include "COMPONENT/SCROLL/OVApplicationFullScreenGestureView.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "support/ControllerTesting.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

class List : public OVApplicationCommonPagerChildViewController {
 public:
  ui::ViewPtr nestContentScrollView() override { return nested; }
  ui::ViewPtr nested;
};

// Two tabs, or none until `fill` is called.
class Tabs : public OVApplicationCommonPagerViewController {
 public:
  void handlePagerDatas() override {
    OVApplicationCommonPagerViewController::handlePagerDatas();
    if (!filled) return;
    titleArray = {"Positions", "Orders"};
    chidleArray = {std::make_shared<List>(), std::make_shared<List>()};
  }
  void fill() {
    filled = true;
    handlePagerDatas();
    categoryView->titles = titleArray;
    categoryView->reloadData();
    pager->reloadData();
  }
  bool filled = true;
};

class PagerTest : public testsupport::ControllerTest {};

TEST_F(PagerTest, BaseAloneShowsAnEmptyBarAndNoHeader) {
  auto screen = std::make_shared<OVApplicationCommonPagerViewController>();
  show(screen);
  EXPECT_EQ(screen->categoryView->frame().height(), 44) << "a whole touch target high";
  EXPECT_TRUE(screen->categoryView->items().empty());
  EXPECT_EQ(screen->header->frame().height(), 0);
  EXPECT_EQ(screen->pager->frame(), screen->view()->bounds());
  EXPECT_TRUE(screen->pager->validListDict().empty());
  EXPECT_TRUE(std::dynamic_pointer_cast<OVApplicationFullScreenGestureView>(
      screen->pager->listContainerView()->scrollView()));
}

TEST_F(PagerTest, SelectTabSwitchesAtOnceWhenTheTitleExists) {
  auto screen = std::make_shared<Tabs>();
  show(screen);
  EXPECT_EQ(screen->categoryView->selectedIndex(), 0);
  screen->selectTab(1);
  EXPECT_EQ(screen->categoryView->selectedIndex(), 1);
  EXPECT_EQ(screen->pager->listContainerView()->currentIndex(), 1);
  EXPECT_EQ(screen->pager->validListDict().count(1), 1u) << "the list loads when its tab first shows";
}

TEST_F(PagerTest, SelectTabRetriesUntilTheTitlesArriveAndStopsWithTheScreen) {
  auto screen = std::make_shared<Tabs>();
  screen->filled = false;
  show(screen);
  screen->selectTab(1);
  advance(0.5);
  EXPECT_EQ(screen->categoryView->selectedIndex(), 0) << "nothing changes while the titles are missing";
  screen->fill();
  advance(0.49);
  EXPECT_EQ(screen->categoryView->selectedIndex(), 0);
  advance(0.02);
  EXPECT_EQ(screen->categoryView->selectedIndex(), 1);

  auto closing = std::make_shared<Tabs>();
  closing->filled = false;
  closing->loadViewIfNeeded();
  closing->selectTab(3);
  std::weak_ptr<Tabs> gone = closing;
  closing.reset();
  EXPECT_TRUE(gone.expired()) << "the pending retry does not hold the screen";
  advance(2);
}

TEST_F(PagerTest, OuterTableGoesWithPansButNotWithANestedList) {
  auto screen = std::make_shared<Tabs>();
  show(screen);
  auto list = std::dynamic_pointer_cast<List>(screen->chidleArray[0]);
  auto nested = std::make_shared<ui::ScrollView>();
  list->nested = nested;
  ui::PanGestureRecognizer pan, other;
  ui::TapGestureRecognizer tap;
  EXPECT_TRUE(screen->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(pan, other));
  EXPECT_FALSE(screen->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(pan, tap));
  nested->addGestureRecognizer(std::make_shared<ui::PanGestureRecognizer>());
  auto& nestedPan = *nested->gestureRecognizers().back();
  EXPECT_TRUE(screen->checkIsNestContentScrollView(nested.get()));
  EXPECT_FALSE(screen->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(pan, nestedPan));
  EXPECT_TRUE(screen->pager->mainTableView()->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(pan, other))
      << "the outer table asks the screen";
}

// A 200-point header over two lists of 40 rows each.
class LongList : public OVApplicationCommonPagerChildViewController {
 public:
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 40; }
};

template <class Base>
class HeaderTabs : public Base {
 public:
  void handlePagerDatas() override {
    this->titleArray = {"Positions", "Orders"};
    this->chidleArray = {std::make_shared<LongList>(), std::make_shared<LongList>()};
  }
  void setupHeader() override { this->header = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 200}); }
};

TEST_F(PagerTest, OneDragMovesTheHeaderAwayThenTheListAndBackInTurn) {
  struct Case {
    const char* name;
    ui::ViewControllerPtr screen;
  };
  for (const Case& c : {Case{"plain", std::make_shared<HeaderTabs<OVApplicationCommonPagerViewController>>()},
                        Case{"list refresh", std::make_shared<HeaderTabs<OVApplicationCommonPagerListRefreshViewController>>()}}) {
    SCOPED_TRACE(c.name);
    show(c.screen);
    auto screen = std::static_pointer_cast<OVApplicationCommonPagerViewController>(c.screen);
    window->layoutIfNeeded();
    auto main = screen->pager->mainTableView();
    ASSERT_EQ(screen->pager->validListDict().count(0), 1u);
    auto list = screen->pager->validListDict().at(0)->listScrollView();
    testsupport::TouchDriver finger(window->touchDispatcher(), clock());
    // The pan starts after its slop, and a hand-over between the two may count a finger step twice.
    const double step = 20;

    // Up by 150 on the list: only the header moves (by what is left after the pan's start slop).
    finger.pan({187, 600}, {187, 450}, 0.3, 0.3);
    advance(2);
    const double first = main->contentOffset().y;
    EXPECT_NEAR(first, 150, step);
    EXPECT_EQ(list->contentOffset().y, 0);

    // Up by 200 more: the bar pins, and the list takes the rest of the drag.
    finger.pan({187, 600}, {187, 400}, 0.3, 0.3);
    advance(2);
    EXPECT_EQ(main->contentOffset().y, 200) << "the bar stays pinned";
    const double second = list->contentOffset().y;
    EXPECT_NEAR(second, first + 200 - 200, step);

    // Down by 250: the list goes back to its top first, then the header comes down.
    finger.pan({187, 300}, {187, 550}, 0.3, 0.3);
    advance(2);
    EXPECT_EQ(list->contentOffset().y, 0);
    EXPECT_NEAR(main->contentOffset().y, 200 - (250 - second), step);
  }
}

TEST_F(PagerTest, OnlyTheRefreshVariantLetsAListPullWhileTheHeaderShowsWhole) {
  struct Case {
    const char* name;
    ui::ViewControllerPtr screen;
    bool listPulls;
  };
  for (const Case& c :
       {Case{"plain", std::make_shared<HeaderTabs<OVApplicationCommonPagerViewController>>(), false},
        Case{"list refresh", std::make_shared<HeaderTabs<OVApplicationCommonPagerListRefreshViewController>>(), true}}) {
    SCOPED_TRACE(c.name);
    show(c.screen);
    auto screen = std::static_pointer_cast<OVApplicationCommonPagerViewController>(c.screen);
    window->layoutIfNeeded();
    auto list = screen->pager->validListDict().at(0)->listScrollView();
    testsupport::TouchDriver finger(window->touchDispatcher(), clock());
    finger.down({187, 400});
    finger.moveTo({187, 400}, {187, 550}, 0.3);
    EXPECT_EQ(list->contentOffset().y < 0, c.listPulls);
    EXPECT_EQ(screen->pager->mainTableView()->contentOffset().y, 0) << "the outer table never pulls";
    finger.up({187, 550});
    advance(2);
    EXPECT_EQ(list->contentOffset().y, 0);
  }
}

TEST_F(PagerTest, ChildReportsItsTableScrolling) {
  auto child = std::make_shared<OVApplicationCommonPagerChildViewController>();
  child->loadViewIfNeeded();
  int calls = 0;
  child->listViewDidScrollCallback([&](ui::ScrollView& s) { calls += &s == child->tableView().get(); });
  child->scrollViewDidScroll(*child->tableView());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(child->listView(), child->view());
}

}  // namespace
