#include "UIKit/Controllers/NavigationController.h"

#include "support/ControllerTesting.h"
#include "support/TouchDriver.h"

#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Gestures/TouchWidening.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using testsupport::ControllerTest;
using testsupport::Journal;

class NavigationControllerTest : public ControllerTest {
 protected:
  std::shared_ptr<NavigationController> showStack(const std::vector<std::string>& names) {
    auto nav = std::make_shared<NavigationController>();
    std::vector<ViewControllerPtr> stack;
    for (auto& n : names) stack.push_back(make(n));
    nav->setViewControllers(stack);
    show(nav);
    return nav;
  }
};

class RecordingNavigationDelegate : public NavigationControllerDelegate {
 public:
  explicit RecordingNavigationDelegate(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
  void willShowViewController(NavigationController&, ViewController& c, bool) override {
    journal->push_back("delegate.willShow " + name(c));
  }
  void didShowViewController(NavigationController&, ViewController& c, bool) override {
    journal->push_back("delegate.didShow " + name(c));
  }
  static std::string name(ViewController& c) { return static_cast<testsupport::RecordingViewController&>(c).name(); }
  std::shared_ptr<Journal> journal;
};

TEST_F(NavigationControllerTest, PushAndPopRunTheAppearanceCallsInOrderAndReleaseThePopped) {
  for (bool animated : {false, true}) {
    auto nav = showStack({"A"});
    auto delegate = std::make_shared<RecordingNavigationDelegate>(journal);
    nav->setDelegate(delegate);
    auto b = make("B");
    b->recordLayout = true;
    nav->pushViewController(b, animated);
    settle();
    std::string w = animated ? "(animated)" : "";
    EXPECT_EQ(take(), (Journal{"B.willMoveToParent", "B.didLoad", "A.willDisappear" + w, "B.willAppear" + w,
                               "delegate.willShow B", "B.willLayout", "B.didLayout", "A.didDisappear",
                               "B.didAppear", "B.didMoveToParent", "delegate.didShow B"}));
    b->recordLayout = false;
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_EQ(b->navigationController(), nav.get());
    EXPECT_EQ(b->view()->superview(), nav->view());

    std::weak_ptr<ViewController> weakB = b;
    b.reset();
    auto popped = nav->popViewController(animated);
    EXPECT_EQ(popped.get(), weakB.lock().get());
    popped.reset();
    settle();
    EXPECT_EQ(take(), (Journal{"B.willMoveToNoParent", "B.willDisappear" + w, "A.willAppear" + w,
                               "delegate.willShow A", "B.didDisappear", "A.didAppear", "B.didMoveToNoParent",
                               "delegate.didShow A"}));
    EXPECT_TRUE(weakB.expired()) << "a popped controller is released";
    EXPECT_EQ(nav->viewControllers().size(), 1u);
  }
}

TEST_F(NavigationControllerTest, TheStackShrinksAtOnceButTheTopStaysOnScreenUntilTheEnd) {
  auto nav = showStack({"A", "B"});
  auto b = nav->topViewController();
  nav->popViewController(true);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  EXPECT_EQ(b->navigationController(), nav.get()) << "it still knows its stack while it leaves";
  EXPECT_EQ(b->view()->superview(), nav->view());
  settle();
  EXPECT_EQ(b->navigationController(), nullptr);
  EXPECT_EQ(b->view()->superview(), nullptr);
}

TEST_F(NavigationControllerTest, ChangesAskedDuringATransitionRunAfterIt) {
  auto nav = showStack({"A"});
  auto b = make("B"), c = make("C");
  nav->pushViewController(b, true);
  nav->pushViewController(c, true);
  EXPECT_EQ(nav->viewControllers().size(), 2u);
  settle();
  ASSERT_EQ(nav->viewControllers().size(), 3u);
  EXPECT_EQ(nav->topViewController(), c);
  EXPECT_EQ(b->appearanceState(), ViewController::AppearanceState::Disappeared);
  EXPECT_EQ(c->appearanceState(), ViewController::AppearanceState::Appeared);
}

// Supplies its own animation for one change and records what it was asked.
class AnimatingNavigationDelegate : public NavigationControllerDelegate, public ViewControllerAnimatedTransitioning {
 public:
  std::shared_ptr<ViewControllerAnimatedTransitioning> animationControllerForOperation(
      NavigationController&, TransitionKind operation, ViewController& from, ViewController& to) override {
    asked.push_back({operation, RecordingNavigationDelegate::name(from), RecordingNavigationDelegate::name(to)});
    return std::shared_ptr<ViewControllerAnimatedTransitioning>(shared_from, this);
  }
  double transitionDuration(const TransitionContext&) const override { return 0.35; }
  void animateTransition(const std::shared_ptr<TransitionContext>& context) override { running = context; }
  struct Ask {
    TransitionKind operation;
    std::string from, to;
  };
  std::vector<Ask> asked;
  std::shared_ptr<TransitionContext> running;
  std::shared_ptr<void> shared_from = std::make_shared<int>(0);
};

TEST_F(NavigationControllerTest, TheDelegateSuppliesTheAnimatorInsideThePushOrPopCall) {
  auto nav = showStack({"A"});
  auto delegate = std::make_shared<AnimatingNavigationDelegate>();
  nav->setDelegate(delegate);
  auto b = make("B");
  nav->pushViewController(b, true);
  nav->setDelegate({});  // cleared right after the call, as a one-off delegate does
  ASSERT_EQ(delegate->asked.size(), 1u);
  EXPECT_EQ(delegate->asked[0].operation, TransitionKind::Push);
  EXPECT_EQ(delegate->asked[0].from, "A");
  EXPECT_EQ(delegate->asked[0].to, "B");
  ASSERT_TRUE(delegate->running);
  settle();
  EXPECT_TRUE(nav->isTransitioning()) << "the animator decides when the push ends";
  EXPECT_EQ(b->view()->superview().get(), &delegate->running->containerView());
  delegate->running->completeTransition(true);
  EXPECT_FALSE(nav->isTransitioning());
  EXPECT_EQ(b->appearanceState(), ViewController::AppearanceState::Appeared);

  nav->setDelegate(delegate);
  nav->popViewController(true);
  nav->setDelegate({});
  ASSERT_EQ(delegate->asked.size(), 2u);
  EXPECT_EQ(delegate->asked[1].operation, TransitionKind::Pop);
  delegate->running->completeTransition(true);
  EXPECT_EQ(nav->viewControllers().size(), 1u);

  // Without a delegate, and for changes without animation, the default runs.
  nav->pushViewController(make("C"), false);
  EXPECT_EQ(delegate->asked.size(), 2u);
}

TEST_F(NavigationControllerTest, PopToAndPopToRootAnswerThePoppedScreens) {
  auto nav = showStack({"A", "B", "C", "D"});
  auto stack = nav->viewControllers();
  EXPECT_EQ(nav->popToViewController(*stack[1], false), (std::vector<ViewControllerPtr>{stack[2], stack[3]}));
  EXPECT_EQ(nav->topViewController(), stack[1]);
  EXPECT_TRUE(nav->popToViewController(*make("Stranger"), false).empty());
  EXPECT_EQ(nav->popToRootViewController(true), (std::vector<ViewControllerPtr>{stack[1]}));
  settle();
  EXPECT_EQ(nav->viewControllers(), (std::vector<ViewControllerPtr>{stack[0]}));
  EXPECT_TRUE(nav->popToRootViewController(false).empty());
  EXPECT_EQ(nav->popViewController(false), nullptr) << "the root stays";
}

TEST_F(NavigationControllerTest, SetViewControllersSwapsTheStackWithoutTouchingAnUnchangedTop) {
  auto nav = showStack({"A", "B", "C"});
  auto stack = nav->viewControllers();
  std::weak_ptr<ViewController> weakB = stack[1];
  // Taking a screen out from under the top (as a finished flow does) moves nothing on screen.
  nav->setViewControllers({stack[0], stack[2]});
  EXPECT_EQ(take(), (Journal{"B.willMoveToNoParent", "B.didMoveToNoParent"}));
  stack.clear();
  EXPECT_TRUE(weakB.expired());

  auto x = make("X"), y = make("Y");
  nav->setViewControllers({x, y});
  EXPECT_EQ(nav->topViewController(), y);
  EXPECT_EQ(y->appearanceState(), ViewController::AppearanceState::Appeared);
  EXPECT_FALSE(x->isViewLoaded()) << "screens below the top load when they show";
}

TEST_F(NavigationControllerTest, AStackBuiltBeforeLoadingShowsItsTopWhenTheViewLoads) {
  auto root = make("Root");
  auto nav = std::make_shared<NavigationController>(root);
  auto second = make("Second");
  nav->pushViewController(second, true);
  EXPECT_FALSE(root->isViewLoaded());
  show(nav);
  EXPECT_EQ(second->view()->superview(), nav->view());
  EXPECT_EQ(second->appearanceState(), ViewController::AppearanceState::Appeared);
  EXPECT_FALSE(root->isViewLoaded());
  EXPECT_EQ(nav->navigationBar()->items().size(), 2u);
}


TEST_F(NavigationControllerTest, AnOverlayStaysAboveTheBarThroughPushesUntilItLeaves) {
  auto nav = showStack({"A"});
  auto overlay = std::make_shared<View>(nav->view()->bounds());
  nav->addOverlayView(overlay);
  const auto front = [&] { return nav->view()->subviews().back(); };
  EXPECT_EQ(front(), overlay);
  nav->pushViewController(make("B"), false);
  nav->view()->setNeedsLayout();
  nav->view()->layoutIfNeeded();
  EXPECT_EQ(front(), overlay) << "above the bar and the new screen";
  overlay->removeFromSuperview();
  nav->view()->setNeedsLayout();
  nav->view()->layoutIfNeeded();
  EXPECT_EQ(front(), nav->navigationBar()) << "a removed overlay is forgotten";
}

// A menu dropped from the bar is laid over the whole stack: the bar keeps above the screens
// (also a pushed one) but never rises over the menu, whose first row would hide under it.
TEST_F(NavigationControllerTest, AViewLaidOverTheStackStaysAboveTheBar) {
  auto nav = showStack({"A"});
  auto menu = std::make_shared<View>(Rect(200, 30, 150, 200));
  nav->view()->addSubview(menu);
  const auto index = [&](const View& child) {
    const auto& all = nav->view()->subviews();
    return std::find_if(all.begin(), all.end(), [&](const ViewPtr& p) { return p.get() == &child; }) - all.begin();
  };
  for (const char* step : {"laid out", "pushed"}) {
    SCOPED_TRACE(step);
    if (std::string(step) == "pushed") nav->pushViewController(make("B"), false);
    nav->view()->setNeedsLayout();
    nav->view()->layoutIfNeeded();
    EXPECT_EQ(nav->view()->subviews().back(), menu);
    EXPECT_LT(index(*nav->topViewController()->view()), index(*nav->navigationBar())) << "the screen went over the bar";
  }
}

TEST_F(NavigationControllerTest, BarShowsTheTopItemAndABackButtonForTheOneBelow) {
  auto nav = showStack({"A"});
  auto a = nav->topViewController();
  a->setTitle("Markets");
  auto& bar = nav->navigationBar();
  EXPECT_EQ(bar->titleLabel()->text(), "Markets");
  EXPECT_TRUE(bar->backButton()->isHidden());
  EXPECT_EQ(bar->frame(), Rect(0, 44, 375, 44)) << "below the status bar";

  struct Case {
    const char* what;
    std::function<void(ViewController& below, ViewController& top)> setUp;
    bool backShown;
    std::optional<std::string> backTitle;
  };
  const Case cases[] = {
      {"the title of the screen below", [](ViewController&, ViewController&) {}, true, "Markets"},
      {"an empty back item shows the arrow alone",
       [](ViewController& below, ViewController&) {
         below.navigationItem()->setBackBarButtonItem(std::make_shared<BarButtonItem>());
       },
       true, std::nullopt},
      {"hidden by the top item",
       [](ViewController&, ViewController& top) { top.navigationItem()->setHidesBackButton(true); }, false,
       std::nullopt},
      {"replaced by a left item",
       [](ViewController&, ViewController& top) {
         top.navigationItem()->setLeftBarButtonItem(std::make_shared<BarButtonItem>("Close", nullptr));
       },
       false, std::nullopt},
  };
  for (const Case& c : cases) {
    a->navigationItem()->setBackBarButtonItem(nullptr);
    auto b = make("B");
    c.setUp(*a, *b);
    nav->pushViewController(b, false);
    EXPECT_EQ(!bar->backButton()->isHidden(), c.backShown) << c.what;
    if (c.backShown) {
      EXPECT_EQ(bar->backButton()->currentTitle(), c.backTitle) << c.what;
    }
    nav->popViewController(false);
  }
}

TEST_F(NavigationControllerTest, BarItemsAndTitleViewFollowTheTopItem) {
  auto nav = showStack({"A"});
  auto item = nav->topViewController()->navigationItem();
  int taps = 0;
  auto button = std::make_shared<BarButtonItem>("Edit", [&](BarButtonItem&) { ++taps; });
  auto custom = std::make_shared<View>(Rect{0, 0, 30, 30});
  item->setRightBarButtonItems({button, std::make_shared<BarButtonItem>(custom)});
  auto& bar = nav->navigationBar();
  bar->layoutIfNeeded();
  ASSERT_EQ(bar->rightItemViews().size(), 2u);
  EXPECT_EQ(bar->rightItemViews()[1], custom);
  EXPECT_LT(custom->frame().maxX(), bar->rightItemViews()[0]->frame().minX()) << "later items sit further left";
  EXPECT_EQ(bar->rightItemViews()[0]->frame().maxX(), 375 - 16);
  static_cast<Control&>(*bar->rightItemViews()[0]).sendActionsForControlEvents(ControlEventTouchUpInside);
  EXPECT_EQ(taps, 1);

  auto titleView = std::make_shared<View>(Rect{0, 0, 375, 44});
  item->setTitleView(titleView);
  bar->layoutIfNeeded();
  EXPECT_TRUE(bar->titleLabel()->isHidden());
  EXPECT_EQ(titleView->superview(), bar);
  EXPECT_LE(titleView->frame().maxX(), custom->frame().minX()) << "a wide title view keeps clear of the items";
}

TEST_F(NavigationControllerTest, IconItemsStandFarEnoughApartForAFullTouchTargetEach) {
  auto nav = showStack({"A"});
  std::vector<std::shared_ptr<Button>> icons;
  std::vector<std::shared_ptr<BarButtonItem>> items;
  for (double width : {24.0, 30.0, 22.0}) {  // more, watch, alert
    icons.push_back(std::make_shared<Button>(Rect{0, 0, width, width}));
    items.push_back(std::make_shared<BarButtonItem>(icons.back()));
  }
  nav->topViewController()->navigationItem()->setRightBarButtonItems(items);
  auto& bar = nav->navigationBar();
  bar->layoutIfNeeded();
  TouchAreas areas(*nav->view());
  for (size_t i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(i);
    const Rect area = areas.areaOf(*icons[i]);
    EXPECT_GE(area.size.width, kSmallestTouchTarget - 0.5);
    EXPECT_GE(area.size.height, kSmallestTouchTarget - 0.5);
    if (i > 0) {
      EXPECT_FALSE(area.intersects(areas.areaOf(*icons[i - 1])));
    }
  }
  EXPECT_EQ(icons[0]->frame().maxX(), 375 - 16) << "the first still stands rightmost";
}

TEST_F(NavigationControllerTest, AnImageItemsButtonCarriesTheItemsSpokenName) {
  auto nav = showStack({"A"});
  ImageContext context({20, 20}, 2);
  auto close = std::make_shared<BarButtonItem>(context.image(), [](BarButtonItem&) {});
  close->setAccessibilityLabel("Close");
  nav->topViewController()->navigationItem()->setLeftBarButtonItem(close);
  auto& bar = nav->navigationBar();
  bar->layoutIfNeeded();
  ASSERT_EQ(bar->leftItemViews().size(), 1u);
  EXPECT_EQ(bar->leftItemViews()[0]->accessibilityLabel(), "Close");
}

TEST_F(NavigationControllerTest, BackButtonPopsUnlessTheRuleSaysNo) {
  auto nav = showStack({"A", "B"});
  auto tapBack = [&] { nav->navigationBar()->backButton()->sendActionsForControlEvents(ControlEventTouchUpInside); };
  int asked = 0;
  NavigationController::setShouldPopItemRule([&](NavigationController&, NavigationBar&, NavigationItem&) {
    ++asked;
    return false;
  });
  tapBack();
  settle();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(nav->viewControllers().size(), 2u);
  NavigationController::setShouldPopItemRule(nullptr);
  tapBack();
  settle();
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  nav->popViewController(false);
  EXPECT_EQ(asked, 1) << "a pop from code is not put to the rule";
}

TEST_F(NavigationControllerTest, HiddenBarAndOpaqueBarChangeWhereTheScreenSits) {
  auto nav = showStack({"A"});
  auto a = nav->topViewController();
  EXPECT_EQ(a->view()->frame(), Rect(0, 0, 375, 812)) << "under a translucent bar";
  EXPECT_EQ(a->safeAreaInsets(), (EdgeInsets{88, 0, 34, 0}));
  nav->navigationBar()->setTranslucent(false);
  nav->view()->setNeedsLayout();
  nav->view()->layoutIfNeeded();
  EXPECT_EQ(a->view()->frame(), Rect(0, 88, 375, 724));
  EXPECT_EQ(a->safeAreaInsets(), (EdgeInsets{0, 0, 34, 0}));
  nav->setNavigationBarHidden(true);
  EXPECT_TRUE(nav->navigationBar()->isHidden());
  EXPECT_EQ(a->view()->frame(), Rect(0, 0, 375, 812));
  EXPECT_EQ(a->safeAreaInsets(), (EdgeInsets{44, 0, 34, 0}));
}

TEST_F(NavigationControllerTest, InteractivePopFinishesOrCancelsWithThePlatformsCalls) {
  auto nav = showStack({"A", "B"});
  std::weak_ptr<ViewController> weakB = nav->topViewController();
  ASSERT_TRUE(nav->beginInteractivePop());
  EXPECT_FALSE(nav->beginInteractivePop());
  nav->updateInteractivePop(0.5);
  EXPECT_EQ(weakB.lock()->view()->transform(), AffineTransform::translation(187.5, 0));
  nav->cancelInteractivePop();
  EXPECT_EQ(take(), (Journal{"A.didLoad", "B.willDisappear(animated)", "A.willAppear(animated)",
                             "A.willDisappear(animated)", "A.didDisappear", "B.willAppear(animated)", "B.didAppear"}));
  EXPECT_EQ(nav->viewControllers().size(), 2u);
  EXPECT_EQ(weakB.lock()->view()->transform(), AffineTransform{});

  ASSERT_TRUE(nav->beginInteractivePop());
  nav->updateInteractivePop(0.9);
  nav->finishInteractivePop();
  EXPECT_EQ(take(), (Journal{"B.willDisappear(animated)", "A.willAppear(animated)", "B.willMoveToNoParent",
                             "B.didDisappear", "A.didAppear", "B.didMoveToNoParent"}));
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  EXPECT_TRUE(weakB.expired());
  EXPECT_EQ(nav->navigationBar()->items().size(), 1u);
  EXPECT_FALSE(nav->beginInteractivePop()) << "nothing left to go back to";
}

TEST_F(NavigationControllerTest, ASwipeRightAnywhereGoesBackWhenItGoesFarOrFast) {
  struct Case {
    const char* name;
    Point from, to;
    double duration, hold;
    bool disabledOnTop;
    bool goesBack;
  };
  const Case cases[] = {
      {"past half the width", {100, 400}, {300, 400}, 0.6, 0.2, false, true},
      {"a short flick", {100, 400}, {180, 400}, 0.05, 0, false, true},
      {"a short slow drag stays", {100, 400}, {180, 400}, 0.6, 0.2, false, false},
      {"leftward", {300, 400}, {50, 400}, 0.3, 0, false, false},
      {"mostly downward", {100, 300}, {160, 600}, 0.3, 0, false, false},
      {"the top screen refuses it", {100, 400}, {300, 400}, 0.6, 0.2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto nav = showStack({"A", "B"});
    nav->topViewController()->setInteractivePopDisabled(c.disabledOnTop);
    testsupport::TouchDriver finger(window->touchDispatcher(), clock());
    finger.pan(c.from, c.to, c.duration, c.hold);
    settle();
    EXPECT_EQ(nav->viewControllers().size(), c.goesBack ? 1u : 2u);
    EXPECT_FALSE(nav->isInteractivePopActive());
    EXPECT_EQ(nav->topViewController()->view()->transform(), AffineTransform{});
  }
  auto single = showStack({"A"});
  testsupport::TouchDriver finger(window->touchDispatcher(), clock());
  finger.pan({100, 400}, {300, 400}, 0.6, 0.2);
  EXPECT_EQ(single->viewControllers().size(), 1u) << "nothing to go back to";
}

TEST_F(NavigationControllerTest, VisibleControllerIsWhatTheTopPresents) {
  auto nav = showStack({"A"});
  EXPECT_EQ(nav->visibleViewController(), nav->topViewController());
  auto modal = make("Modal");
  nav->topViewController()->presentViewController(modal, false);
  EXPECT_EQ(nav->visibleViewController(), modal);
  EXPECT_EQ(modal->presentingViewController(), nav.get()) << "a full-screen presentation goes to the root";
}

}  // namespace
}  // namespace ui
