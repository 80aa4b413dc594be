#include "UIKit/Controllers/TabBarController.h"

#include "support/ControllerTesting.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/TabBarItem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui {
namespace {

using testsupport::ControllerTest;
using testsupport::Journal;

class TabBarControllerTest : public ControllerTest {
 protected:
  // Three tabs, each a navigation stack with one screen named after its tab.
  std::shared_ptr<TabBarController> showTabs() {
    auto tab = std::make_shared<TabBarController>();
    std::vector<ViewControllerPtr> tabs;
    int64_t tag = 100;
    for (const char* name : {"Home", "Markets", "Me"}) {
      auto nav = std::make_shared<NavigationController>(make(name));
      nav->setTabBarItem(std::make_shared<TabBarItem>(name, nullptr, nullptr, tag++));
      tabs.push_back(nav);
    }
    tab->setViewControllers(tabs);
    show(tab);
    return tab;
  }
  static ViewControllerPtr root(const ViewControllerPtr& tab) {
    return static_cast<NavigationController&>(*tab).viewControllers().front();
  }
  static void tap(TabBarController& tab, size_t index) {
    tab.tabBar()->itemViews().at(index)->sendActionsForControlEvents(ControlEventTouchUpInside);
  }
};

class Gatekeeper : public TabBarControllerDelegate {
 public:
  bool shouldSelectViewController(TabBarController& tab, ViewController& c) override {
    asked.push_back(&c);
    return &c != tab.viewControllers()[2].get() || allowLast;
  }
  void didSelectViewController(TabBarController&, ViewController& c) override { selected.push_back(&c); }
  bool allowLast = false;
  std::vector<ViewController*> asked, selected;
};

TEST_F(TabBarControllerTest, SelectingATabRunsTheAppearanceCallsOfBothTabs) {
  auto tab = showTabs();
  EXPECT_EQ(tab->selectedIndex(), 0u);
  EXPECT_FALSE(root(tab->viewControllers()[1])->isViewLoaded()) << "tabs load when first shown";
  tab->setSelectedIndex(1);
  EXPECT_EQ(take(), (Journal{"Home.willDisappear", "Markets.didLoad", "Markets.willAppear", "Home.didDisappear",
                             "Markets.didAppear"}));
  EXPECT_EQ(tab->selectedViewController(), tab->viewControllers()[1]);
  EXPECT_EQ(tab->tabBar()->selectedIndex(), 1u);
  EXPECT_EQ(tab->viewControllers()[0]->view()->superview(), nullptr);
  EXPECT_EQ(root(tab->viewControllers()[1])->tabBarController(), tab.get());
  tab->setSelectedIndex(1);
  tab->setSelectedIndex(7);
  EXPECT_TRUE(take().empty());
}

TEST_F(TabBarControllerTest, TheBarStaysAboveTheTabsButUnderAViewLaidOverBoth) {
  auto tab = showTabs();
  auto cover = std::make_shared<View>(tab->view()->bounds());
  tab->view()->addSubview(cover);
  for (size_t index : {1u, 0u}) {
    tab->setSelectedIndex(index);
    tab->view()->setNeedsLayout();
    tab->view()->layoutIfNeeded();
    const auto& children = tab->view()->subviews();
    const auto position = [&](const View* v) {
      return std::find_if(children.begin(), children.end(), [&](const ViewPtr& p) { return p.get() == v; });
    };
    EXPECT_EQ(children.back(), cover) << "tab " << index;
    EXPECT_LT(position(tab->selectedViewController()->view().get()), position(tab->tabBar().get())) << "tab " << index;
  }
}

TEST_F(TabBarControllerTest, TheUsersTapAsksTheDelegateAndSelectingFromCodeDoesNot) {
  auto tab = showTabs();
  auto gate = std::make_shared<Gatekeeper>();
  tab->setDelegate(gate);
  tap(*tab, 2);
  EXPECT_EQ(tab->selectedIndex(), 0u) << "refused";
  EXPECT_TRUE(gate->selected.empty());
  tap(*tab, 1);
  EXPECT_EQ(tab->selectedIndex(), 1u);
  EXPECT_EQ(gate->selected, (std::vector<ViewController*>{tab->viewControllers()[1].get()}));
  tab->setSelectedIndex(2);
  EXPECT_EQ(gate->asked.size(), 2u);
  EXPECT_EQ(tab->selectedIndex(), 2u);
}

TEST_F(TabBarControllerTest, TappingTheShownTabAgainReturnsItsStackToTheRoot) {
  auto tab = showTabs();
  auto& nav = static_cast<NavigationController&>(*tab->viewControllers()[0]);
  nav.pushViewController(make("Detail"), false);
  tap(*tab, 0);
  settle();
  EXPECT_EQ(nav.viewControllers().size(), 1u);
}

TEST_F(TabBarControllerTest, AScreenThatHidesTheBottomBarHidesItWhilePushed) {
  auto tab = showTabs();
  auto& nav = static_cast<NavigationController&>(*tab->viewControllers()[0]);
  auto& bar = tab->tabBar();
  EXPECT_FALSE(bar->isHidden());
  EXPECT_EQ(bar->frame(), Rect(0, 812 - 83, 375, 83)) << "49 points of tabs over the home indicator";
  EXPECT_EQ(root(tab->viewControllers()[0])->safeAreaInsets(), (EdgeInsets{88, 0, 83, 0}));

  auto plain = make("Plain");
  nav.pushViewController(plain, false);
  EXPECT_FALSE(bar->isHidden()) << "a screen without the flag keeps the bar";
  auto detail = make("Detail");
  detail->setHidesBottomBarWhenPushed(true);
  nav.pushViewController(detail, true);
  EXPECT_TRUE(bar->isHidden()) << "hidden as soon as the push starts";
  settle();
  EXPECT_EQ(detail->safeAreaInsets(), (EdgeInsets{88, 0, 34, 0}));
  nav.pushViewController(make("Deeper"), false);
  EXPECT_TRUE(bar->isHidden()) << "screens above a hiding one keep it hidden";

  nav.popToViewController(*plain, true);
  EXPECT_TRUE(bar->isHidden()) << "still hidden while the hiding screens slide out";
  settle();
  EXPECT_FALSE(bar->isHidden());

  // Other tabs have their own state: switching shows the bar for a tab that does not hide it.
  nav.pushViewController(detail, false);
  tab->setSelectedIndex(1);
  EXPECT_FALSE(bar->isHidden());
  tab->setSelectedIndex(0);
  EXPECT_TRUE(bar->isHidden());
}

TEST_F(TabBarControllerTest, ItemsShowTitlesBadgesAndTheDot) {
  auto tab = showTabs();
  auto& bar = tab->tabBar();
  auto me = tab->viewControllers()[2]->tabBarItem();
  auto& view = *bar->itemViews()[2];
  EXPECT_EQ(view.titleLabel()->text(), "Me");
  EXPECT_TRUE(view.badgeDotView()->isHidden()) << "hidden at first";
  me->setShowsBadgeDot(true);
  EXPECT_FALSE(view.badgeDotView()->isHidden());
  EXPECT_EQ(view.badgeDotView()->backgroundColor(), Color::rgb255(255, 59, 48));
  me->setBadgeValue("3");
  EXPECT_FALSE(view.badgeView()->isHidden());
  EXPECT_EQ(view.badgeView()->text(), "3");
  me->setBadgeValue(std::nullopt);
  EXPECT_TRUE(view.badgeView()->isHidden());

  // The selected tab takes the tint and its item's selected attributes.
  TextAttributes selected;
  selected.foregroundColor = Color::rgb255(255, 102, 0);
  tab->viewControllers()[0]->tabBarItem()->setTitleTextAttributes(selected, ControlStateSelected);
  EXPECT_EQ(bar->itemViews()[0]->titleLabel()->textColor(), Color::rgb255(255, 102, 0));
  EXPECT_EQ(bar->itemViews()[1]->titleLabel()->textColor(), bar->unselectedItemTintColor());

  // A new item on a tab replaces the one shown.
  tab->viewControllers()[1]->setTabBarItem(std::make_shared<TabBarItem>("Trade", nullptr, nullptr, 101));
  EXPECT_EQ(bar->itemViews()[1]->titleLabel()->text(), "Trade");
  EXPECT_EQ(bar->items()[1]->tag(), 101);
}

TEST_F(TabBarControllerTest, ReplacingTheTabsKeepsTheSelectionWhenItStays) {
  auto tab = showTabs();
  auto tabs = tab->viewControllers();
  tab->setSelectedIndex(2);
  take();
  std::weak_ptr<ViewController> weakHome = tabs[0];
  tab->setViewControllers({tabs[2], tabs[1]});
  tabs.clear();
  EXPECT_EQ(tab->selectedIndex(), 0u);
  EXPECT_EQ(static_cast<testsupport::RecordingViewController&>(*root(tab->selectedViewController())).name(), "Me");
  EXPECT_TRUE(take().empty()) << "the shown tab stays on screen";
  EXPECT_TRUE(weakHome.expired());

  auto other = std::make_shared<NavigationController>(make("Other"));
  take();
  tab->setViewControllers({other});
  EXPECT_EQ(take(), (Journal{"Me.willDisappear", "Me.didDisappear", "Other.didLoad", "Other.willAppear",
                             "Other.didAppear"}));
  EXPECT_EQ(tab->tabBar()->itemViews().size(), 1u);
}

TEST_F(TabBarControllerTest, TheSelectedTabDecidesTheStatusBar) {
  struct Light : testsupport::RecordingViewController {
    using RecordingViewController::RecordingViewController;
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }
  };
  auto tab = std::make_shared<TabBarController>();
  auto nav = std::make_shared<NavigationController>(std::make_shared<Light>("Light", journal));
  nav->setNavigationBarHidden(true);
  tab->setViewControllers({make("Plain"), nav});
  show(tab);
  auto& app = Application::sharedApplication();
  EXPECT_EQ(app.statusBarStyle(), StatusBarStyle::Default);
  tab->setSelectedIndex(1);
  EXPECT_EQ(app.statusBarStyle(), StatusBarStyle::LightContent) << "through a navigation stack whose bar is hidden";
}

// Going back to the tab just left draws its pictures from the decodes it kept; a tab two switches
// away keeps none, so the pictures held are at most the shown tab's and the last one's.
TEST_F(TabBarControllerTest, TheTabJustLeftKeepsItsPicturesDecodedUntilAnotherTabIsLeft) {
  auto& cache = DecodedImageCache::shared();
  cache.clear();
  auto tab = showTabs();
  // A picture kept as bytes (decoded when drawn, as web pictures are) in each tab, each of its
  // own width, so the bytes held tell which are decoded.
  const auto bytes = [](size_t i) { return 4 * (10 + i) * 10; };
  for (size_t i = 0; i < 3; ++i) {
    const double width = 10.0 + double(i);
    auto picture = std::make_shared<ImageView>(Image::fromEncoded(Image::filled({width, 10}, Color::rgba(1, 0, 0))->pngData()));
    picture->setFrame({0, 120, width, 10});
    root(tab->viewControllers()[i])->view()->addSubview(picture);
  }
  ASSERT_TRUE(renderView(*window, 1));
  cache.setByteBudget(0);  // drops every decode no one holds
  const size_t others = cache.bytesHeld() - bytes(0);
  struct Step {
    size_t to;
    std::vector<size_t> decoded;  // the tabs whose pictures are decoded once it has drawn
  };
  for (const Step& step : {Step{1, {0, 1}}, Step{0, {0, 1}}, Step{2, {0, 2}}, Step{1, {1, 2}}, Step{2, {1, 2}}}) {
    SCOPED_TRACE(step.to);
    tab->setSelectedIndex(step.to);
    ASSERT_TRUE(renderView(*window, 1));
    cache.trim();
    size_t expected = others;
    for (size_t i : step.decoded) expected += bytes(i);
    EXPECT_EQ(cache.bytesHeld(), expected);
  }
  cache.setByteBudget(DecodedImageCache::kDefaultByteBudget);
  cache.clear();
}

// A tab of more pictures than the tab just left may keep: the most recently drawn stay decoded
// while they fit, and one too large to fit leaves the room to smaller ones drawn before it.
TEST_F(TabBarControllerTest, TheTabJustLeftKeepsOnlyAsManyPicturesAsItsShareAllows) {
  auto& cache = DecodedImageCache::shared();
  cache.clear();
  auto tab = showTabs();
  // Pictures 512 pixels wide, in rows: the share is 768 such rows.
  constexpr size_t kWidth = 512;
  const auto bytes = [](size_t rows) { return 4 * kWidth * rows; };
  ASSERT_EQ(bytes(768), TabBarController::kAwayPictureBytes);
  struct Picture {
    size_t rows;
    bool kept;  // still decoded while another tab shows
  };
  // Drawn in this order, the last most recently: 200 and 300 fit, 400 more does not, 60 then does.
  const Picture pictures[] = {{60, true}, {400, false}, {300, true}, {200, true}};
  auto page = root(tab->viewControllers()[0])->view();
  double x = 0;
  for (const Picture& p : pictures) {
    auto picture = std::make_shared<ImageView>(
        Image::fromEncoded(Image::filled({double(kWidth), double(p.rows)}, Color::rgba(0, 0, 1))->pngData()));
    picture->setFrame({x, 120, 20, 20});
    x += 30;
    page->addSubview(picture);
  }
  ASSERT_TRUE(renderView(*window, 1));
  size_t drawn = 0, kept = 0;
  for (const Picture& p : pictures) {
    drawn += bytes(p.rows);
    if (p.kept) kept += bytes(p.rows);
  }
  cache.setByteBudget(0);  // drops every decode no one holds
  const size_t others = cache.bytesHeld() - drawn;

  tab->setSelectedIndex(1);
  ASSERT_TRUE(renderView(*window, 1));
  cache.trim();
  EXPECT_EQ(cache.bytesHeld(), others + kept);
  // Coming back draws them all again.
  tab->setSelectedIndex(0);
  ASSERT_TRUE(renderView(*window, 1));
  EXPECT_EQ(cache.bytesHeld(), others + drawn);
  cache.setByteBudget(DecodedImageCache::kDefaultByteBudget);
  cache.clear();
}

}  // namespace
}  // namespace ui
