// A scroll view's adjusted insets under the bars: pinned to the screen's edges it keeps its content
// clear of translucent bars and the home indicator, pinned to the safe area it adds nothing.
#include "UIKit/Views/ScrollView.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/NavigationBar.h"
#include "UIKit/Views/TabBar.h"
#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

enum class Pin { Edges, SafeArea };
enum class Tabs { None, Translucent, Opaque };

// A screen whose one scroll view is pinned to its edges or, as screens laid out before the
// adjustment do, to its safe area.
class ScrollScreen : public ViewController {
 public:
  ScrollScreen(Pin pin, Size content) : pin_(pin), content_(content) {}
  void viewDidLoad() override {
    scroll = std::make_shared<ScrollView>();
    scroll->setContentSize(content_);
    view()->addSubview(scroll);
    const ViewPtr& root = view();
    makeConstraints(*scroll, [&](ConstraintMaker& m) {
      m.left().right().equalTo(root);
      top_ = m.top().equalTo(root).group();
      bottom_ = m.bottom().equalTo(root).group();
    });
  }
  void viewWillLayoutSubviews() override {
    if (pin_ != Pin::SafeArea) return;
    top_->setOffset(safeAreaInsets().top);
    bottom_->setOffset(-safeAreaInsets().bottom);
  }
  std::shared_ptr<ScrollView> scroll;

 private:
  Pin pin_;
  Size content_;
  std::shared_ptr<ConstraintGroup> top_, bottom_;
};

class ScrollViewInsetsTest : public testsupport::ControllerTest {
 protected:
  // The screen in a navigation controller, that one in a tab bar controller unless `tabs` is None.
  std::shared_ptr<ScrollScreen> showScreen(bool translucentNav, Tabs tabs, Pin pin, Size content = {375, 2000}) {
    auto screen = std::make_shared<ScrollScreen>(pin, content);
    nav = std::make_shared<NavigationController>(screen);
    nav->navigationBar()->setTranslucent(translucentNav);
    if (tabs == Tabs::None) {
      show(nav);
    } else {
      auto tab = std::make_shared<TabBarController>();
      tab->tabBar()->setTranslucent(tabs == Tabs::Translucent);
      tab->setViewControllers({nav});
      show(tab);
    }
    window->layoutIfNeeded();
    return screen;
  }
  std::shared_ptr<NavigationController> nav;
};

TEST_F(ScrollViewInsetsTest, TheSafeAreaUnderTheBarsJoinsTheInsetAsTheBehaviourAllows) {
  using B = ContentInsetAdjustmentBehavior;
  struct Case {
    const char* name;
    bool translucentNav;
    Tabs tabs;
    Pin pin;
    B behaviour;
    double contentHeight;
    EdgeInsets adjusted;
  } cases[] = {
      {"edges, translucent bar", true, Tabs::None, Pin::Edges, B::Automatic, 2000, {88, 0, 34, 0}},
      {"edges, opaque bar", false, Tabs::None, Pin::Edges, B::Automatic, 2000, {0, 0, 34, 0}},
      {"edges, translucent bars", true, Tabs::Translucent, Pin::Edges, B::Automatic, 2000, {88, 0, 83, 0}},
      {"edges, opaque tab bar", true, Tabs::Opaque, Pin::Edges, B::Automatic, 2000, {88, 0, 0, 0}},
      {"safe area, translucent bars", true, Tabs::Translucent, Pin::SafeArea, B::Automatic, 2000, {0, 0, 0, 0}},
      {"edges, never", true, Tabs::None, Pin::Edges, B::Never, 2000, {0, 0, 0, 0}},
      {"edges, short content", true, Tabs::None, Pin::Edges, B::Automatic, 300, {88, 0, 34, 0}},
      {"edges, short content, scrollable axes", true, Tabs::None, Pin::Edges, B::ScrollableAxes, 300, {0, 0, 0, 0}},
      {"edges, tall content, scrollable axes", true, Tabs::None, Pin::Edges, B::ScrollableAxes, 2000, {88, 0, 34, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = std::make_shared<ScrollScreen>(c.pin, Size{375, c.contentHeight});
    screen->loadViewIfNeeded();
    screen->scroll->setContentInsetAdjustmentBehavior(c.behaviour);
    nav = std::make_shared<NavigationController>(screen);
    nav->navigationBar()->setTranslucent(c.translucentNav);
    if (c.tabs == Tabs::None) {
      show(nav);
    } else {
      auto tab = std::make_shared<TabBarController>();
      tab->tabBar()->setTranslucent(c.tabs == Tabs::Translucent);
      tab->setViewControllers({nav});
      show(tab);
    }
    window->layoutIfNeeded();
    const ScrollView& s = *screen->scroll;
    EXPECT_EQ(s.adjustedContentInset(), c.adjusted);
    EXPECT_EQ(s.contentInset(), EdgeInsets{}) << "the screen's own inset is left alone";
    EXPECT_EQ(s.contentOffset().y, -c.adjusted.top) << "resting at the top, below the bar";
    EXPECT_EQ(s.minContentOffset().y, -c.adjusted.top);
    EXPECT_EQ(s.adjustedScrollIndicatorInsets(), c.adjusted);
    window->setRootViewController(nullptr);
  }
}

TEST_F(ScrollViewInsetsTest, BarsThatComeAndGoMoveRestingContentOnly) {
  auto screen = showScreen(true, Tabs::None, Pin::Edges);
  ScrollView& s = *screen->scroll;
  ASSERT_EQ(s.contentOffset().y, -88);
  nav->setNavigationBarHidden(true);
  EXPECT_EQ(s.adjustedContentInset().top, 44) << "the status bar is left";
  EXPECT_EQ(s.contentOffset().y, -44);
  nav->setNavigationBarHidden(false);
  EXPECT_EQ(s.contentOffset().y, -88);

  s.setContentOffset({0, 300});
  nav->setNavigationBarHidden(true);
  EXPECT_EQ(s.adjustedContentInset().top, 44);
  EXPECT_EQ(s.contentOffset().y, 300) << "content the user scrolled stays where it is";
}

TEST_F(ScrollViewInsetsTest, APagerLeavesTheSafeAreaToItsPagesAndAListToNoneInside) {
  auto screen = showScreen(true, Tabs::None, Pin::Edges, {375 * 3, 812});
  ScrollView& pager = *screen->scroll;
  pager.setPagingEnabled(true);
  auto page = std::make_shared<ScrollView>(Rect(0, 0, 375, 812));
  page->setContentSize({375, 2000});
  pager.addSubview(page);
  window->layoutIfNeeded();
  EXPECT_EQ(pager.adjustedContentInset(), EdgeInsets{}) << "the pager scrolls sideways only";
  EXPECT_EQ(page->adjustedContentInset(), (EdgeInsets{88, 0, 34, 0}));
  EXPECT_EQ(page->contentOffset().y, -88);

  // A list's content is clear of the bar already: a scroll view inside it takes nothing.
  auto list = showScreen(true, Tabs::None, Pin::Edges);
  auto inner = std::make_shared<ScrollView>(Rect(0, 0, 375, 200));
  inner->setContentSize({375, 600});
  list->scroll->addSubview(inner);
  window->layoutIfNeeded();
  EXPECT_EQ(list->scroll->adjustedContentInset().top, 88);
  EXPECT_EQ(inner->adjustedContentInset(), EdgeInsets{});
}

TEST_F(ScrollViewInsetsTest, ConstrainedContentSitsInTheContentWhereverTheOffset) {
  auto screen = showScreen(true, Tabs::None, Pin::Edges);
  ScrollView& s = *screen->scroll;
  auto box = std::make_shared<View>();
  s.addSubview(box);
  makeConstraints(*box, [&](ConstraintMaker& m) {
    m.top().left().equalTo(screen->scroll).offset(10);
    m.size().equalTo(Size{100, 40});
  });
  s.setContentOffset({0, 250});
  window->layoutIfNeeded();
  EXPECT_EQ(box->frame(), Rect(10, 10, 100, 40));
}

TEST(ScrollViewInsets, KeyboardOverlapAndIndicatorsAddToTheInsets) {
  ScrollView s(Rect(0, 0, 375, 600));
  s.setContentSize({375, 2000});
  s.setContentInset({10, 0, 20, 0});
  s.setKeyboardOverlap(291);
  EXPECT_EQ(s.adjustedContentInset(), (EdgeInsets{10, 0, 311, 0}));
  EXPECT_EQ(s.maxContentOffset().y, 2000 + 311 - 600);
  s.setScrollIndicatorInsets({0, 0, 5, 0});
  EXPECT_EQ(s.adjustedScrollIndicatorInsets(), (EdgeInsets{0, 0, 296, 0}));
  s.setAutomaticallyAdjustsScrollIndicatorInsets(false);
  EXPECT_EQ(s.adjustedScrollIndicatorInsets(), (EdgeInsets{0, 0, 5, 0}));
  s.setKeyboardOverlap(-4);
  EXPECT_EQ(s.keyboardOverlap(), 0) << "a keyboard clear of the view covers nothing";
}

TEST(ScrollViewInsets, ScrollRectToVisibleKeepsTheRectClearOfTheInsets) {
  ScrollView s(Rect(0, 0, 375, 500));
  s.setContentSize({375, 2000});
  s.setContentInset({50, 0, 100, 0});
  s.scrollRectToVisible({0, 600, 10, 40}, false);
  EXPECT_EQ(s.contentOffset().y, 640 - 400);
  s.scrollRectToVisible({0, 0, 10, 40}, false);
  EXPECT_EQ(s.contentOffset().y, -50);
}

}  // namespace
}  // namespace ui
