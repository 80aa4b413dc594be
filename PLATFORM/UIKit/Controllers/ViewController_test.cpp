#include "UIKit/Controllers/ViewController.h"

#include "support/ControllerTesting.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TabBarItem.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using testsupport::ControllerTest;
using testsupport::Journal;

class ViewControllerTest : public ControllerTest {};

// Loading ---------------------------------------------------------------------------------------

class LabelRootController : public ViewController {
 public:
  int loads = 0, didLoads = 0;
  void loadView() override {
    ++loads;
    setView(std::make_shared<Label>());
  }
  void viewDidLoad() override { ++didLoads; }
};

TEST_F(ViewControllerTest, ViewLoadsOnceOnFirstUseAndKnowsItsController) {
  auto c = std::make_shared<LabelRootController>();
  EXPECT_FALSE(c->isViewLoaded());
  EXPECT_EQ(c->viewIfLoaded(), nullptr);
  auto& v = c->view();
  c->view();
  EXPECT_EQ(c->loads, 1);
  EXPECT_EQ(c->didLoads, 1);
  EXPECT_NE(dynamic_cast<Label*>(v.get()), nullptr);
  EXPECT_EQ(v->owningViewController(), c);

  auto inner = std::make_shared<View>();
  auto deeper = std::make_shared<View>();
  v->addSubview(inner);
  inner->addSubview(deeper);
  EXPECT_EQ(enclosingViewController(*deeper), c.get());
  EXPECT_EQ(enclosingViewController(View()), nullptr);
}

TEST_F(ViewControllerTest, DefaultViewIsTheScreenSizeAndTitleReachesTheNavigationItem) {
  ViewControllerPtr c = make("A");
  EXPECT_EQ(c->view()->bounds().size, (Size{375, 812}));
  c->setTitle("Markets");
  EXPECT_EQ(c->navigationItem()->title(), "Markets");
  EXPECT_EQ(c->tabBarItem()->title(), "Markets");
}

// Window root -------------------------------------------------------------------------------------

TEST_F(ViewControllerTest, RootAppearsWhenTheWindowShowsAndFillsItOnEveryScreenSize) {
  struct Case {
    Screen::Metrics metrics;
  };
  for (const Case& c : {Case{{}}, Case{{{414, 896}, 2, {48, 0, 34, 0}}}, Case{{{320, 568}, 2, {20, 0, 0, 0}}}}) {
    ScopedMainScreen screen(c.metrics);
    auto win = std::make_shared<Window>();
    auto root = make("Root");
    root->recordLayout = true;
    win->setRootViewController(root);
    EXPECT_EQ(take(), (Journal{"Root.didLoad"})) << "a hidden window shows nothing yet";
    win->makeKeyAndVisible();
    EXPECT_EQ(take(), (Journal{"Root.willAppear", "Root.willLayout", "Root.didLayout", "Root.didAppear"}));
    EXPECT_EQ(root->view()->frame(), Rect({0, 0}, c.metrics.portraitSize));
    EXPECT_TRUE(win->isKeyWindow());
    EXPECT_EQ(Application::sharedApplication().keyWindow(), win.get());
  }
}

TEST_F(ViewControllerTest, ReplacingTheRootReleasesTheOldOneWithWhatItPresents) {
  auto first = make("First");
  show(first);
  auto modal = make("Modal");
  first->presentViewController(modal, false);
  take();
  std::weak_ptr<ViewController> weakFirst = first, weakModal = modal;
  first.reset();
  modal.reset();

  auto second = make("Second");
  window->setRootViewController(second);
  // The covered root had already disappeared; only the presentation on top leaves the screen.
  EXPECT_EQ(take(), (Journal{"Modal.willDisappear", "Modal.didDisappear", "Second.didLoad", "Second.willAppear",
                             "Second.didAppear"}));
  EXPECT_TRUE(weakFirst.expired());
  EXPECT_TRUE(weakModal.expired());
  ASSERT_EQ(window->subviews().size(), 1u);
  EXPECT_EQ(window->subviews()[0], second->view());
}

// Presentation ------------------------------------------------------------------------------------

TEST_F(ViewControllerTest, PresentAndDismissRunTheAppearanceCallsInOrder) {
  for (bool animated : {false, true}) {
    auto a = make("A");
    show(a);
    auto b = make("B");
    int presented = 0, dismissed = 0;
    a->presentViewController(b, animated, [&] { ++presented; });
    settle();
    std::string w = animated ? "(animated)" : "";
    EXPECT_EQ(take(), (Journal{"B.didLoad", "A.willDisappear" + w, "B.willAppear" + w, "A.didDisappear",
                               "B.didAppear"}));
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_EQ(b->presentingViewController(), a.get());
    EXPECT_EQ(a->view()->window(), nullptr) << "a full-screen presentation takes the presenter off screen";
    EXPECT_EQ(b->view()->frame(), window->bounds());

    std::weak_ptr<ViewController> weakB = b;
    b->dismissViewController(animated, [&] { ++dismissed; });
    b.reset();
    settle();
    EXPECT_EQ(take(), (Journal{"B.willDisappear" + w, "A.willAppear" + w, "B.didDisappear", "A.didAppear"}));
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(weakB.expired()) << "a dismissed controller is released";
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(a->view()->window(), window.get());
    settle();
    EXPECT_EQ(dismissed, 1);
  }
}

TEST_F(ViewControllerTest, AnimatedTransitionsFinishOnTheNextTurn) {
  auto a = make("A");
  show(a);
  auto b = make("B");
  bool done = false;
  a->presentViewController(b, true, [&] { done = true; });
  EXPECT_FALSE(done);
  EXPECT_TRUE(b->isBeingPresented());
  EXPECT_EQ(b->appearanceState(), ViewController::AppearanceState::Appearing);
  settle();
  EXPECT_TRUE(done);
  EXPECT_FALSE(b->isBeingPresented());
  EXPECT_EQ(b->appearanceState(), ViewController::AppearanceState::Appeared);
}

TEST_F(ViewControllerTest, OverStylesKeepThePresenterOnScreenWithoutItsAppearanceCalls) {
  for (auto style : {ModalPresentationStyle::OverFullScreen, ModalPresentationStyle::OverCurrentContext}) {
    auto a = make("A");
    show(a);
    auto b = make("B");
    b->setModalPresentationStyle(style);
    a->presentViewController(b, false);
    EXPECT_EQ(take(), (Journal{"B.didLoad", "B.willAppear", "B.didAppear"}));
    EXPECT_EQ(a->view()->window(), window.get());
    EXPECT_TRUE(b->view()->isDescendantOf(*window));
    a->dismissViewController(false);
    EXPECT_EQ(take(), (Journal{"B.willDisappear", "B.didDisappear"}));
    EXPECT_EQ(b->view()->superview(), nullptr);
  }
}

TEST_F(ViewControllerTest, OverCurrentContextCoversTheControllerThatDefinesTheContext) {
  auto root = make("Root");
  auto child = make("Child");
  root->addChildViewController(child);
  root->view()->addSubview(child->view());
  child->view()->setFrame({0, 100, 375, 300});
  child->didMoveToParentViewController(root.get());
  child->setDefinesPresentationContext(true);
  show(root);

  auto over = make("Over");
  over->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
  child->presentViewController(over, false);
  EXPECT_EQ(over->view()->superview(), child->view());
  EXPECT_EQ(over->view()->frame(), Rect(0, 0, 375, 300));
  EXPECT_EQ(over->presentingViewController(), child.get());
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ViewControllerTest, PresentIsRefusedWhileThePresenterAlreadyPresents) {
  auto a = make("A");
  show(a);
  auto first = make("First"), second = make("Second");
  a->presentViewController(first, true);
  bool ran = false;
  a->presentViewController(second, true, [&] { ran = true; });
  settle();
  EXPECT_FALSE(ran);
  EXPECT_EQ(a->presentedViewController(), first);
  EXPECT_FALSE(second->isViewLoaded());
  // A child of the presenter asks the same context and is refused too.
  auto child = make("Child");
  a->addChildViewController(child);
  a->view()->addSubview(child->view());
  child->presentViewController(second, false, [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(child->presentedViewController(), first) << "a child sees what its ancestor presents";

  auto off = make("Off");
  bool offRan = false;
  off->presentViewController(make("X"), false, [&] { offRan = true; });
  EXPECT_FALSE(offRan) << "a controller outside any window can not present";
}

TEST_F(ViewControllerTest, PresentedControllersStackAndDismissFromBelowTakesThemAll) {
  auto a = make("A");
  show(a);
  auto b = make("B"), c = make("C");
  a->presentViewController(b, false);
  b->presentViewController(c, false);
  EXPECT_EQ(window->topPresentedViewController(), c);
  std::weak_ptr<ViewController> weakB = b, weakC = c;
  b.reset();
  c.reset();
  take();
  int completions = 0;
  a->dismissViewController(true, [&] { ++completions; });
  settle();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(weakB.expired());
  EXPECT_TRUE(weakC.expired());
  EXPECT_EQ(window->topPresentedViewController(), a);
  EXPECT_EQ(a->appearanceState(), ViewController::AppearanceState::Appeared);
}

TEST_F(ViewControllerTest, DismissAskedDuringThePresentationRunsAfterIt) {
  auto a = make("A");
  show(a);
  auto b = make("B");
  int dismissed = 0;
  a->presentViewController(b, true);
  b->dismissViewController(true, [&] { ++dismissed; });
  settle();
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(a->presentedViewController(), nullptr);
  EXPECT_EQ(take(), (Journal{"B.didLoad", "A.willDisappear(animated)", "B.willAppear(animated)", "A.didDisappear",
                             "B.didAppear", "B.willDisappear(animated)", "A.willAppear(animated)", "B.didDisappear",
                             "A.didAppear"}));
}

TEST_F(ViewControllerTest, DismissWithNothingPresentedDoesNothing) {
  auto a = make("A");
  show(a);
  bool ran = false;
  a->dismissViewController(false, [&] { ran = true; });
  settle();
  EXPECT_FALSE(ran);
  EXPECT_TRUE(take().empty());
}

TEST_F(ViewControllerTest, APresenterMayPresentAgainFromTheDismissedControllersLastCall) {
  // The popup list shows the next popup from the hidden one's viewDidDisappear.
  struct Chained : testsupport::RecordingViewController {
    using RecordingViewController::RecordingViewController;
    std::function<void()> onGone;
    void viewDidDisappear(bool a) override {
      RecordingViewController::viewDidDisappear(a);
      if (onGone) onGone();
    }
  };
  auto a = make("A");
  show(a);
  auto first = std::make_shared<Chained>("First", journal);
  first->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
  auto next = make("Next");
  next->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
  first->onGone = [&] { a->presentViewController(next, true); };
  a->presentViewController(first, true);
  settle();
  first->dismissViewController(true);
  settle();
  EXPECT_EQ(a->presentedViewController(), next);
}

// A transition hook that finishes only when told, like an animation would.
class ManualAnimator : public ViewControllerAnimatedTransitioning {
 public:
  double transitionDuration(const TransitionContext&) const override { return 0.3; }
  void animateTransition(const std::shared_ptr<TransitionContext>& context) override {
    kinds.push_back(context->kind());
    containers.push_back(&context->containerView());
    pending = context;
  }
  std::vector<TransitionKind> kinds;
  std::vector<View*> containers;
  std::shared_ptr<TransitionContext> pending;
};

TEST_F(ViewControllerTest, APresentedControllersAnimatorRunsItsTransitions) {
  auto a = make("A");
  show(a);
  auto popup = make("Popup");
  popup->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
  auto animator = std::make_shared<ManualAnimator>();
  popup->setTransitionAnimator(animator);
  bool shown = false;
  a->presentViewController(popup, true, [&] { shown = true; });
  settle();
  EXPECT_FALSE(shown) << "the animator decides when the transition ends";
  ASSERT_NE(animator->pending, nullptr);
  EXPECT_EQ(animator->containers.back(), window.get());
  animator->pending->completeTransition(true);
  animator->pending->completeTransition(true);
  EXPECT_TRUE(shown);

  int dismissed = 0;
  popup->dismissViewController(true, [&] { ++dismissed; });
  EXPECT_EQ(dismissed, 0);
  animator->pending->completeTransition(true);
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(animator->kinds, (std::vector<TransitionKind>{TransitionKind::Present, TransitionKind::Dismiss}));
}

// Children --------------------------------------------------------------------------------------

TEST_F(ViewControllerTest, ChildrenFollowTheirParentsAppearanceAndTheirViewsWindow) {
  auto parent = make("Parent");
  auto child = make("Child");
  parent->addChildViewController(child);
  parent->view()->addSubview(child->view());
  child->didMoveToParentViewController(parent.get());
  EXPECT_EQ(child->parentViewController(), parent.get());
  take();

  window->setRootViewController(parent);
  window->makeKeyAndVisible();
  EXPECT_EQ(take(), (Journal{"Parent.willAppear", "Child.willAppear", "Parent.didAppear", "Child.didAppear"}));

  // Added while the parent is on screen: the calls come with the view entering the window.
  auto late = make("Late");
  parent->addChildViewController(late);
  parent->view()->addSubview(late->view());
  late->didMoveToParentViewController(parent.get());
  EXPECT_EQ(take(), (Journal{"Late.willMoveToParent", "Late.didLoad", "Late.willAppear", "Late.didAppear",
                             "Late.didMoveToParent"}));

  std::weak_ptr<ViewController> weakLate = late;
  late->willMoveToParentViewController(nullptr);
  late->view()->removeFromSuperview();
  late->removeFromParentViewController();
  late.reset();
  EXPECT_EQ(take(), (Journal{"Late.willMoveToNoParent", "Late.willDisappear", "Late.didDisappear",
                             "Late.didMoveToNoParent"}));
  EXPECT_TRUE(weakLate.expired());
  EXPECT_EQ(parent->childViewControllers().size(), 1u);
}

TEST_F(ViewControllerTest, AChildLeftBehindByItsParentHasNoDanglingParent) {
  auto child = make("Child");
  {
    auto parent = make("Parent");
    parent->addChildViewController(child);
  }
  EXPECT_EQ(child->parentViewController(), nullptr);
}

TEST_F(ViewControllerTest, AContainerThatAdoptsInItsConstructorIsTheParentUntilItGoes) {
  auto root = make("Root");
  auto nav = std::make_shared<NavigationController>(root);
  EXPECT_EQ(root->parentViewController(), nav.get());
  EXPECT_EQ(root->navigationController(), nav.get());
  std::weak_ptr<NavigationController> weakNav = nav;
  nav.reset();
  EXPECT_TRUE(weakNav.expired());  // the child does not keep its parent alive
  EXPECT_EQ(root->parentViewController(), nullptr);
  EXPECT_EQ(root->navigationController(), nullptr);
}

TEST_F(ViewControllerTest, SafeAreaComesFromTheScreen) {
  auto a = make("A");
  EXPECT_EQ(a->safeAreaInsets(), EdgeInsets{}) << "no window, no insets";
  show(a);
  EXPECT_EQ(a->safeAreaInsets(), (EdgeInsets{44, 0, 34, 0}));
  auto child = make("Child");
  a->addChildViewController(child);
  child->view()->setFrame({0, 100, 375, 300});
  a->view()->addSubview(child->view());
  EXPECT_EQ(child->safeAreaInsets(), EdgeInsets{}) << "a view clear of the insets has none";
}

}  // namespace
}  // namespace ui
