// The floating windows on the manual clock: where new bubbles go (and where they may not), the
// limit, dragging, settling and the delete zone, the stored list, and the grow and shrink
// transitions with their borrowed bars.
#include "FLOATING/MANAGER/OVSuspendBallManager.h"
#include "FLOATING/ML/OVSuspendBallModel.h"
#include "FLOATING/TRANSITION/OVSuspendBallTransition.h"
#include "FLOATING/VW/OVSuspendBallDeleteView.h"
#include "FLOATING/VW/OVSuspendBallView.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/RoundedRectPathAnimation.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/TabBar.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

OVMarketsSymbolModel quote(const std::string& code, const std::string& bid = "1.1", const std::string& yc = "1.0") {
  OVMarketsSymbolModel m;
  m.symbolCode = code;
  m.bid = bid;
  m.ask = bid;
  m.yc = yc;
  return m;
}

class FloatingWindows : public testsupport::ControllerTest {
 protected:
  void SetUp() override {
    OVSetLocalizedStringsStandIn({{"Float_Window_Max_Tip", "Five at most"}});
    OVApplicationThemeManager::applyDefaultTheme();
    start();
  }
  void TearDown() override {
    manager.reset();
    OVSetLocalizedStringsStandIn({});
  }
  void start() {
    root = make("Root");
    nav = std::make_shared<ui::NavigationController>(root);
    show(nav);
    manager = OVSuspendBallManager::create(window);
  }
  std::vector<ui::Rect> frames() const {
    std::vector<ui::Rect> list;
    for (const auto& m : manager->floatingWindowModels) list.push_back(m->frame);
    return list;
  }
  bool onScreen(const ui::Rect& f) const {
    const auto safe = ui::Screen::mainScreen().safeAreaInsets();
    const auto size = ui::Screen::mainScreen().size();
    return f.minX() >= 0 && f.maxX() <= size.width && f.minY() >= safe.top && f.maxY() <= size.height - safe.bottom;
  }
  testsupport::TemporaryDataRoot data;
  std::shared_ptr<testsupport::RecordingViewController> root;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<OVSuspendBallManager> manager;
};

// Placement ----------------------------------------------------------------------------------------

TEST_F(FloatingWindows, UntouchedBubblesStackInTheRightColumnFromTheDefaultSlot) {
  struct Case {
    ui::Size screen;
    ui::EdgeInsets safe;
    double firstY;  // T + 40, T being 64 plus the extra top inset of a notched phone
  };
  for (const Case& c : {Case{{375, 812}, {44, 0, 34, 0}, 128}, Case{{320, 568}, {20, 0, 0, 0}, 104}}) {
    SCOPED_TRACE(c.screen.width);
    ui::ScopedMainScreen screen({c.screen, 3, c.safe});
    manager.reset();
    start();
    for (const char* code : {"EURUSD", "XAUUSD", "GBPUSD", "USDJPY", "BTCUSD"}) manager->addSuspendBall(quote(code), nullptr);
    ASSERT_EQ(manager->floatingWindowModels.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(frames()[i], (ui::Rect{c.screen.width - 55, c.firstY + 95 * double(i), 55, 55})) << i;
      EXPECT_EQ(manager->floatingWindowViews[i]->frame(), frames()[i]);
      EXPECT_EQ(manager->floatingWindowViews[i]->superview(), window) << "bubbles sit in the window itself";
    }
    EXPECT_GT(window->subviews().size(), 6u);
    EXPECT_EQ(window->subviews()[1], manager->floatingWindowDeleteView()) << "the zone first, below the bubbles";
  }
}

TEST_F(FloatingWindows, ADuplicateIsIgnoredAndASixthShowsTheTipAndChangesNothing) {
  manager->addSuspendBall(quote("EURUSD"), nullptr);
  manager->addSuspendBall(quote("EURUSD", "9"), nullptr);
  EXPECT_EQ(manager->floatingWindowModels.size(), 1u);
  EXPECT_EQ(manager->floatingWindowModels[0]->price, "1.1");
  EXPECT_EQ(ui::ProgressHUD::forView(*window), nullptr) << "a duplicate says nothing";
  for (const char* code : {"XAUUSD", "GBPUSD", "USDJPY", "BTCUSD"}) manager->addSuspendBall(quote(code), nullptr);
  const auto before = frames();
  manager->addSuspendBall(quote("AUDUSD"), nullptr);
  EXPECT_EQ(frames(), before);
  EXPECT_FALSE(manager->judgeHasSymbolWithCode("AUDUSD"));
  auto hud = ui::ProgressHUD::forView(*window);
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->label()->text(), "Five at most");
  advance(kHUDMessageDuration + 0.5);
  EXPECT_EQ(ui::ProgressHUD::forView(*window), nullptr);
}

TEST_F(FloatingWindows, AfterDragsANewBubbleTakesTheFirstPlaceThatHoldsItWholeOnScreen) {
  struct Case {
    const char* name;
    std::vector<ui::Rect> placed;  // where drags left the bubbles
    ui::Rect expected;
  };
  const double R = 375 - 55;
  const std::vector<Case> cases = {
      {"the first wide gap of the right column", {{R, 128, 55, 55}, {R, 400, 55, 55}}, {R, 223, 55, 55}},
      {"below the lowest right bubble", {{R, 128, 55, 55}, {R, 223, 55, 55}}, {R, 318, 55, 55}},
      {"a wide gap lower down", {{R, 128, 55, 55}, {R, 223, 55, 55}, {R, 318, 55, 55}, {R, 680, 55, 55}},
       {R, 413, 55, 55}},
      {"too little room below the right column: the left default slot", {{R, 700, 55, 55}}, {0, 128, 55, 55}},
      {"room below the right bubble but into the bottom inset: the left column", {{R, 676, 55, 55}},
       {0, 128, 55, 55}},
      {"41 points below the lowest left bubble would put it off screen: above the higher top bubble",
       {{R, 700, 55, 55}, {0, 716, 55, 55}}, {R, 605, 55, 55}},
      {"above the left top bubble when it stands higher", {{R, 700, 55, 55}, {0, 690, 55, 55}}, {0, 595, 55, 55}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager.reset();
    start();
    int n = 0;
    for (const auto& f : c.placed) {
      manager->addSuspendBall(quote("S" + std::to_string(n++)), nullptr);
      auto bubble = manager->floatingWindowViews.back();
      bubble->setFrame(f);
      bubble->originFrame = f;
    }
    manager->addSuspendBall(quote("NEW"), nullptr);
    ASSERT_TRUE(manager->judgeHasSymbolWithCode("NEW"));
    EXPECT_EQ(manager->floatingWindowModels.back()->frame, c.expected);
    EXPECT_TRUE(onScreen(c.expected));
  }
}

// Settling and dragging ----------------------------------------------------------------------------

TEST_F(FloatingWindows, AReleasedBubbleSettlesOnTheSideOfItsCentreOrBackWhereItLastSettled) {
  manager->addSuspendBall(quote("EURUSD"), nullptr);
  manager->addSuspendBall(quote("XAUUSD"), nullptr);
  auto bubble = manager->floatingWindowViews[0];
  struct Case {
    ui::Rect released;
    ui::Rect settled;
  };
  // The centre line is at 187.5: a bubble at x 160 has its centre exactly on it.
  for (const Case& c : {Case{{159.9, 400, 55, 55}, {0, 400, 55, 55}}, Case{{160, 400, 55, 55}, {320, 400, 55, 55}},
                        Case{{200, 240, 55, 55}, {320, 128, 55, 55}}}) {
    bubble->setFrame(c.released);
    EXPECT_EQ(manager->calculateFinalFrame(*bubble), c.settled) << c.released.origin.x << "," << c.released.origin.y;
  }
}

TEST_F(FloatingWindows, DraggingRaisesTheDeleteZoneAndReleasingOverItRemovesTheBubble) {
  manager->addSuspendBall(quote("EURUSD"), nullptr);
  manager->addSuspendBall(quote("XAUUSD"), nullptr);
  auto bubble = manager->floatingWindowViews[0];
  auto zone = manager->floatingWindowDeleteView();
  EXPECT_EQ(zone->frame(), (ui::Rect{77.5, 812, 220, 100})) << "resting just below the screen";
  testsupport::TouchDriver touch(window, clock());
  const ui::Point start = ui::TouchInjector::centerOf(*bubble);
  touch.down(start);
  touch.moveTo(start, {start.x - 600, start.y - 600}, 0.2);
  advance(0.3);
  EXPECT_EQ(zone->frame().minY(), 712) << "risen";
  EXPECT_EQ(bubble->frame().origin, (ui::Point{0, 0})) << "clamped to the window";
  EXPECT_FALSE(zone->highlighted());
  touch.up({start.x - 600, start.y - 600});
  advance(0.3);
  EXPECT_EQ(bubble->frame(), (ui::Rect{0, 0, 55, 55})) << "settled on the left";
  EXPECT_EQ(zone->frame().minY(), 812);
  const ui::Point again = ui::TouchInjector::centerOf(*bubble);
  touch.down(again);
  touch.moveTo(again, {again.x + 160, again.y + 900}, 0.2);
  EXPECT_EQ(bubble->frame().maxY(), 812);
  EXPECT_TRUE(zone->highlighted());
  EXPECT_EQ(manager->floatingWindowModels[0]->frame, bubble->frame()) << "the record follows every move";
  touch.up({again.x + 160, again.y + 900});
  EXPECT_FALSE(manager->judgeHasSymbolWithCode("EURUSD"));
  EXPECT_EQ(bubble->superview(), nullptr) << "gone at once";
  advance(0.3);
  EXPECT_EQ(zone->frame().minY(), 812);

  // Elsewhere it settles on the nearer side, rounded on the two corners away from it, and is stored.
  auto other = manager->floatingWindowViews[0];
  const ui::Point from = ui::TouchInjector::centerOf(*other);
  touch.pan(from, {60, 420}, 0.3, 0.05);
  advance(0.3);
  EXPECT_EQ(other->frame().origin.x, 0);
  EXPECT_EQ(other->originFrame, other->frame());
  auto bytes = foundation::UserDefaults::standardUserDefaults().dataForKey(OVSuspendBallManager::cacheKey());
  ASSERT_TRUE(bytes);
  auto stored = OVSuspendBallModel::unarchivedList(std::string(bytes->begin(), bytes->end()));
  ASSERT_TRUE(stored && stored->size() == 1);
  EXPECT_EQ((*stored)[0]->frame, other->frame());
  ASSERT_TRUE(other->maskLayer());
  EXPECT_EQ(other->maskLayer()->path().bounds(), other->bounds());
}

// Tint and stored list -----------------------------------------------------------------------------

TEST_F(FloatingWindows, TheBubbleShowsCodeAndBidTintedAgainstThePreviousCloseByItsOwnQuotes) {
  manager->addSuspendBall(quote("EURUSD", "1.08500", "1.08000"), nullptr);
  auto bubble = manager->floatingWindowViews[0];
  EXPECT_EQ(bubble->contentL->text(), "EURUSD\n1.08500");
  // The bubble's fill is the price colour darkened as far as its white text needs.
  const auto fillOf = [](int64_t rise) { return OVApplicationThemeManager::fillUnderWhiteText(OVMarketsUtil::colorWithRise(rise)); };
  EXPECT_EQ(bubble->contentL->backgroundColor(), fillOf(0)) << "grey until the first quote";
  struct Case {
    const char* symbol;
    const char* bid;
    std::string text;
    int64_t rise;
  };
  for (const Case& c : {Case{"EURUSD", "1.08100", "EURUSD\n1.08100", 1}, Case{"EURUSD", "1.07", "EURUSD\n1.07", 2},
                        Case{"XAUUSD", "2000", "EURUSD\n1.07", 2}, Case{"EURUSD", "1.080", "EURUSD\n1.080", 0}}) {
    OVLatestMarketModel push;
    push.s = c.symbol, push.a = c.bid, push.b = c.bid;
    bubble->socket_onReceivedLatestQuotation(push);
    EXPECT_EQ(bubble->contentL->text(), c.text);
    EXPECT_EQ(bubble->contentL->backgroundColor(), fillOf(c.rise)) << c.bid;
    EXPECT_GE(ui::contrastRatio(ui::Color::whiteColor(), bubble->contentL->backgroundColor()), ui::kTextContrast) << c.bid;
  }
  EXPECT_EQ(manager->floatingWindowModels[0]->price, "1.080");
}

TEST_F(FloatingWindows, TheStoredListRoundTripsWithoutScreensAndUnreadableBytesGiveNone) {
  auto target = make("Page");
  manager->addSuspendBall(quote("EURUSD", "1.1", "1.0"), target);
  manager->addSuspendBall(quote("XAUUSD", "2000", "1990"), nullptr);
  EXPECT_EQ(OVSuspendBallManager::cacheKey(), "kSuspendBallCacheKey_UNLOGIN");
  manager->getLocalData();
  ASSERT_EQ(manager->floatingWindowModels.size(), 2u);
  const auto& m = *manager->floatingWindowModels[0];
  EXPECT_EQ(m.symbolCode, "EURUSD");
  EXPECT_EQ(m.price, "1.1");
  EXPECT_EQ(m.yc, "1.0");
  EXPECT_EQ(m.frame, (ui::Rect{320, 128, 55, 55}));
  EXPECT_EQ(m.targetViewController, nullptr) << "a screen is never stored";
  EXPECT_EQ(manager->floatingWindowModels[1]->symbolCode, "XAUUSD");

  for (const std::string& bad : {std::string("not an archive"), std::string()}) {
    foundation::UserDefaults::standardUserDefaults().setData(foundation::Bytes(bad.begin(), bad.end()),
                                                             OVSuspendBallManager::cacheKey());
    manager->getLocalData();
    EXPECT_TRUE(manager->floatingWindowModels.empty());
  }
  manager->deleteSuspendBall("NONE");
  EXPECT_TRUE(OVSuspendBallModel::unarchivedList([] {
    auto b = foundation::UserDefaults::standardUserDefaults().dataForKey(OVSuspendBallManager::cacheKey());
    return std::string(b->begin(), b->end());
  }()).has_value()) << "a delete of nothing still writes the list";
}

// Transitions --------------------------------------------------------------------------------------

// Stands between the navigation controller and the manager to keep the transition it answers.
class KeepingDelegate : public ui::NavigationControllerDelegate {
 public:
  explicit KeepingDelegate(std::shared_ptr<OVSuspendBallManager> m) : manager(std::move(m)) {}
  std::shared_ptr<ui::ViewControllerAnimatedTransitioning> animationControllerForOperation(
      ui::NavigationController& nav, ui::TransitionKind op, ui::ViewController& from, ui::ViewController& to) override {
    auto answer = manager->animationControllerForOperation(nav, op, from, to);
    kept = std::dynamic_pointer_cast<OVSuspendBallTransition>(answer);
    return answer;
  }
  std::shared_ptr<OVSuspendBallManager> manager;
  std::shared_ptr<OVSuspendBallTransition> kept;
};

class FloatingTransitions : public FloatingWindows {
 protected:
  static void expectShape(const ui::RoundedRectKey& got, const ui::RoundedRectKey& want, double at) {
    SCOPED_TRACE(at);
    EXPECT_NEAR(got.rect.origin.x, want.rect.origin.x, 1e-6);
    EXPECT_NEAR(got.rect.origin.y, want.rect.origin.y, 1e-6);
    EXPECT_NEAR(got.rect.size.width, want.rect.size.width, 1e-6);
    EXPECT_NEAR(got.rect.size.height, want.rect.size.height, 1e-6);
    EXPECT_NEAR(got.radius, want.radius, 1e-6);
  }
  void SetUp() override {
    OVSetLocalizedStringsStandIn({});
    OVApplicationThemeManager::applyDefaultTheme();
    root = make("Root");
    nav = std::make_shared<ui::NavigationController>(root);
    tabs = std::make_shared<ui::TabBarController>();
    tabs->setViewControllers({nav, std::make_shared<ui::NavigationController>(make("Other"))});
    show(tabs);
    manager = OVSuspendBallManager::create(window);
    keeper = std::make_shared<KeepingDelegate>(manager);
  }
  std::shared_ptr<ui::TabBarController> tabs;
  std::shared_ptr<KeepingDelegate> keeper;
};

TEST_F(FloatingTransitions, APushGrowsTheScreenOutOfTheBubbleAndAPopShrinksItBack) {
  auto page = make("Page");
  manager->addSuspendBall(quote("EURUSD"), page);
  auto bubble = manager->floatingWindowViews[0];
  manager->currentSuspendBallView = bubble;
  const auto& bar = tabs->tabBar();
  auto barParent = bar->superview();
  const auto index = [](const ui::View& parent, const ui::View& child) {
    const auto& list = parent.subviews();
    return std::find_if(list.begin(), list.end(), [&](auto& v) { return v.get() == &child; }) - list.begin();
  };
  const auto barIndex = index(*barParent, *bar);
  const auto navBarParent = nav->navigationBar()->superview();
  const auto navBarIndex = index(*navBarParent, *nav->navigationBar());
  root->view()->setUserInteractionEnabled(true);

  page->setHidesBottomBarWhenPushed(true);
  nav->setDelegate(keeper);
  nav->pushViewController(page, true);
  nav->setDelegate({});
  ASSERT_TRUE(keeper->kept);
  auto spread = keeper->kept;
  EXPECT_EQ(spread->transitionType(), 0u);
  EXPECT_EQ(bubble->alpha(), 0) << "hidden as the screen grows out of it";
  EXPECT_FALSE(page->view()->isUserInteractionEnabled());
  EXPECT_FALSE(root->view()->isUserInteractionEnabled());
  EXPECT_EQ(bar->superview().get(), nav->view().get()) << "the tab bar is borrowed into the container";
  const ui::Rect b = page->view()->convertRectFrom(bubble->frame(), window.get());
  const ui::Rect full = page->view()->bounds();
  ASSERT_TRUE(spread->maskAnimation());
  struct Step {
    double at;
    ui::RoundedRectKey shape;
  };
  for (const Step& s : {Step{0, {b, 27.5}}, Step{0.28, {full, 27.5}}, Step{0.35, {full, 0.1}}})
    expectShape(spread->maskAnimation()->valueAt(s.at), s.shape, s.at);
  advance(0.2);
  ASSERT_TRUE(page->view()->maskLayer());
  EXPECT_GT(page->view()->maskLayer()->path().bounds().size.width, b.size.width) << "growing";
  advance(0.2);
  settle();
  EXPECT_FALSE(nav->isTransitioning());
  EXPECT_EQ(nav->topViewController(), page);
  EXPECT_EQ(page->view()->maskLayer(), nullptr);
  EXPECT_EQ(bubble->alpha(), 0) << "stays hidden while its screen is open";
  EXPECT_EQ(bar->superview(), barParent);
  EXPECT_EQ(index(*barParent, *bar), barIndex);
  EXPECT_EQ(nav->navigationBar()->superview(), navBarParent);
  EXPECT_EQ(index(*navBarParent, *nav->navigationBar()), navBarIndex);
  EXPECT_TRUE(page->view()->isUserInteractionEnabled());
  EXPECT_TRUE(root->view()->isUserInteractionEnabled());

  nav->setDelegate(keeper);
  nav->popViewController(true);
  nav->setDelegate({});
  auto shrink = keeper->kept;
  ASSERT_NE(shrink, spread);
  EXPECT_EQ(shrink->transitionType(), 1u);
  const ui::Rect into = page->view()->convertRectFrom(bubble->frame(), window.get());
  for (const Step& s : {Step{0, {full, 0.1}}, Step{0.07, {full, 27.5}}, Step{0.35, {into, 27.5}}})
    expectShape(shrink->maskAnimation()->valueAt(s.at), s.shape, s.at);
  EXPECT_EQ(bar->alpha(), 0) << "the tab bar is out of sight while the screen shrinks";
  advance(0.36);
  EXPECT_TRUE(nav->isTransitioning()) << "the bubble fades in first";
  advance(0.1);
  EXPECT_TRUE(nav->isTransitioning()) << "still fading at 0.1 of its 0.2 seconds";
  advance(0.15);
  settle();
  EXPECT_FALSE(nav->isTransitioning());
  EXPECT_EQ(nav->topViewController(), root);
  EXPECT_EQ(bubble->alpha(), 1);
  EXPECT_EQ(bar->alpha(), 1);
  EXPECT_EQ(bar->superview(), barParent);
  EXPECT_EQ(index(*barParent, *bar), barIndex);
  EXPECT_EQ(page->view()->superview(), nullptr);
  EXPECT_EQ(page->view()->alpha(), 1);
  EXPECT_TRUE(root->view()->isUserInteractionEnabled());
}

TEST_F(FloatingTransitions, WithoutABubbleTheScreenGrowsFromTheWindowsCorner) {
  auto page = make("Page");
  nav->setDelegate(keeper);
  nav->pushViewController(page, true);
  nav->setDelegate({});
  ASSERT_TRUE(keeper->kept && keeper->kept->maskAnimation());
  EXPECT_EQ(keeper->kept->maskAnimation()->valueAt(0), (ui::RoundedRectKey{{}, 0}));
  advance(0.4);
  settle();
  EXPECT_EQ(nav->topViewController(), page);
}

TEST_F(FloatingTransitions, TappingABubbleBringsItsScreenBackFromAnotherTabsStackOnItsOwnSymbol) {
  auto page = make("Page");
  manager->addSuspendBall(quote("EURUSD"), page);
  auto bubble = manager->floatingWindowViews[0];
  // The kept screen still stands in the second tab's stack.
  auto otherNav = std::static_pointer_cast<ui::NavigationController>(tabs->viewControllers()[1]);
  otherNav->pushViewController(page, false);
  ASSERT_EQ(page->navigationController(), otherNav.get());
  testsupport::TouchDriver touch(window, clock());
  touch.tap(*bubble);
  EXPECT_EQ(page->navigationController(), nav.get()) << "one screen, one parent";
  EXPECT_EQ(otherNav->viewControllers().size(), 1u);
  EXPECT_EQ(manager->currentSuspendBallView.lock(), bubble);
  EXPECT_EQ(nav->delegate(), nullptr) << "the manager is the delegate for that push only";
  advance(0.4);
  settle();
  EXPECT_EQ(nav->topViewController(), page);
  EXPECT_TRUE(page->hidesBottomBarWhenPushed());
}

}  // namespace
