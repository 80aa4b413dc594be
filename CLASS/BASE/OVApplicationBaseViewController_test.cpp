#include "BASE/OVApplicationBaseViewController.h"

#include "CATEGORY/UINavigationController+ShouldPopOnBackButton.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/TableView.h"
#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

namespace {

class StyledScreen : public OVApplicationBaseViewController {
 public:
  explicit StyledScreen(uint64_t style, bool shadowHidden = true) : style_(style), shadowHidden_(shadowHidden) {}
  uint64_t zud_navigationBarStyle() const override { return style_; }
  bool zud_navigationShadowImageHidden() const override { return shadowHidden_; }

 private:
  uint64_t style_;
  bool shadowHidden_;
};

class LeftTitleScreen : public OVApplicationBaseViewController {
 public:
  bool zud_titleInLeft() const override { return true; }
};

class VetoScreen : public OVApplicationBaseViewController, public BackButtonHandlerProtocol {
 public:
  bool navigationShouldPopOnBackButton() override {
    ++asked;
    return allow;
  }
  bool allow = false;
  int asked = 0;
};

class BaseScreenTest : public testsupport::ControllerTest {
 protected:
  ~BaseScreenTest() override { OVApplicationBaseViewController::systemVersion() = 15; }
  // A navigation stack on `root`, shown in the window.
  std::shared_ptr<ui::NavigationController> showStack(std::shared_ptr<ui::ViewController> root) {
    auto nav = std::make_shared<ui::NavigationController>(std::move(root));
    show(nav);
    return nav;
  }
  const ui::Color marker = ui::Color::rgb255(1, 2, 3);
};

TEST_F(BaseScreenTest, BarColourPerStyleAndSystemVersion) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  struct Case {
    uint64_t style;
    double version;
    std::optional<ui::Color> bar;  // none: left as it was
    bool appearance;
  };
  const Case cases[] = {
      {0, 15, std::nullopt, false},
      {1, 15, theme.navigationBackgroundColor, true},
      {2, 15, theme.navigationBackgroundColor_gray, true},
      {3, 15, theme.backgroundColor, true},  // no override of the colour hook
      {7, 15, theme.navigationBackgroundColor, true},
      {2, 14, theme.navigationBackgroundColor_gray, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " version " << c.version);
    OVApplicationBaseViewController::systemVersion() = c.version;
    auto nav = std::make_shared<ui::NavigationController>(make("root"));
    auto bar = nav->navigationBar();
    bar->setBarTintColor(marker);
    show(nav);
    nav->pushViewController(std::make_shared<StyledScreen>(c.style), false);
    settle();
    EXPECT_EQ(bar->barTintColor(), c.bar.value_or(marker));
    EXPECT_EQ(bar->standardAppearance().has_value(), c.appearance);
    if (c.appearance) {
      EXPECT_EQ(bar->standardAppearance()->backgroundColor, c.bar);
    }
  }
}

TEST_F(BaseScreenTest, AChildOutsideTheStackLeavesTheBarAlone) {
  auto holder = make("holder");
  auto nav = std::make_shared<ui::NavigationController>(holder);
  nav->navigationBar()->setBarTintColor(marker);
  show(nav);
  auto child = std::make_shared<StyledScreen>(2);
  holder->addChildViewController(child);
  holder->view()->addSubview(child->view());
  child->didMoveToParentViewController(holder.get());
  settle();
  EXPECT_EQ(nav->navigationBar()->barTintColor(), marker);
}

TEST_F(BaseScreenTest, VisibleShadowIsAFaintLineAtTheBottom) {
  auto nav = showStack(std::make_shared<StyledScreen>(1, false));
  const auto shadow = nav->navigationBar()->standardAppearance()->shadowImage;
  ASSERT_NE(shadow, nullptr);
  const auto bar = OVApplicationThemeManager::sharedManager().navigationBackgroundColor;
  const auto line = ui::Color::rgba(bar.red * 0.9, bar.green * 0.9, bar.blue * 0.9, 1);
  EXPECT_EQ(shadow->pixel(0, 0), bar.argb32());
  EXPECT_EQ(shadow->pixel(0, shadow->pixelHeight() - 1) & 0xFFFFFF, line.argb32() & 0xFFFFFF);
}

TEST_F(BaseScreenTest, PushedScreensShowTheBackArrowWithoutText) {
  auto root = std::make_shared<StyledScreen>(1);
  root->setTitle("Markets");
  auto nav = showStack(root);
  nav->pushViewController(std::make_shared<StyledScreen>(1), false);
  settle();
  const auto& back = nav->navigationBar()->backButton();
  EXPECT_FALSE(back->isHidden());
  EXPECT_FALSE(back->titleForState(ui::ControlStateNormal).has_value());
  EXPECT_EQ(root->pageNo, 1u);
}

TEST_F(BaseScreenTest, LeftTitleShowsOnlyTitlesSetAfterLoading) {
  auto screen = std::make_shared<LeftTitleScreen>();
  screen->setTitle("Before");
  auto nav = showStack(screen);
  ASSERT_NE(screen->customTitleView(), nullptr);
  EXPECT_EQ(screen->customTitleView()->string(), "");
  EXPECT_EQ(screen->navigationItem()->titleView(), screen->customTitleView());
  screen->setTitle("After");
  EXPECT_EQ(screen->customTitleView()->string(), "After");
  screen->setTitle(std::nullopt);
  EXPECT_EQ(screen->customTitleView()->string(), "After");
}

TEST_F(BaseScreenTest, SkeletonsFallBackToTheLoadingCover) {
  auto screen = std::make_shared<StyledScreen>(1);
  show(screen);
  screen->showSkeleton();
  EXPECT_EQ(screen->view()->subviews().size(), 1u);  // the loading cover
  screen->hiddenSkeleton();
  EXPECT_TRUE(screen->view()->subviews().empty());
}

TEST_F(BaseScreenTest, BackButtonVeto) {
  auto root = make("root");
  auto nav = showStack(root);
  auto screen = std::make_shared<VetoScreen>();
  nav->pushViewController(screen, false);
  settle();
  const auto& back = nav->navigationBar()->backButton();
  back->setAlpha(0.2);  // dimmed by the touch
  nav->navigationBar()->backButtonTapped();
  settle();
  advance(0.3);
  EXPECT_EQ(screen->asked, 1);
  EXPECT_EQ(nav->topViewController(), screen);
  EXPECT_EQ(back->alpha(), 1);

  screen->allow = true;
  nav->navigationBar()->backButtonTapped();
  EXPECT_EQ(nav->topViewController(), screen);  // the pop runs in a later turn
  settle();
  advance(1);
  EXPECT_EQ(nav->topViewController(), root);
}

TEST_F(BaseScreenTest, ScreensWithoutAHandlerPopAndCodePopsAreNotAsked) {
  auto root = make("root");
  auto nav = showStack(root);
  auto veto = std::make_shared<VetoScreen>();
  nav->pushViewController(veto, false);
  nav->pushViewController(std::make_shared<StyledScreen>(1), false);
  settle();
  nav->navigationBar()->backButtonTapped();
  settle();
  advance(1);
  EXPECT_EQ(nav->topViewController(), veto);
  nav->popViewController(false);
  settle();
  EXPECT_EQ(veto->asked, 0);
  EXPECT_EQ(nav->topViewController(), root);
}

}  // namespace
