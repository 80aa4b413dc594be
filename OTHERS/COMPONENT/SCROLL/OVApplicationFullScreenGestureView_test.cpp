#include "COMPONENT/SCROLL/OVApplicationFullScreenGestureView.h"

#include "UIKit/Controllers/NavigationController.h"
#include "support/ControllerTesting.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

class FullScreenGestureViewTest : public testsupport::ControllerTest {};

// A pushed screen filled by three sideways pages; the back swipe wins only at the first page's edge.
TEST_F(FullScreenGestureViewTest, ARightSwipeGoesBackOnlyAtTheLeftEdge) {
  struct Case {
    const char* name;
    double startOffset;
    ui::Point from, to;
    bool goesBack;
    bool pagesMove;
  };
  const Case cases[] = {
      {"right at the left edge", 0, {60, 400}, {320, 400}, true, false},
      {"right on the second page", 375, {60, 400}, {320, 400}, false, true},
      {"left at the left edge", 0, {320, 400}, {60, 400}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pushed = make("Pages");
    auto pages = std::make_shared<OVApplicationFullScreenGestureView>(ui::Rect{0, 0, 375, 812});
    pages->setContentSize({375 * 3, 812});
    pages->setPagingEnabled(true);
    pushed->view()->addSubview(pages);
    auto nav = std::make_shared<ui::NavigationController>();
    nav->setViewControllers({make("List"), pushed});
    show(nav);
    pages->setContentOffset({c.startOffset, 0});
    testsupport::TouchDriver finger(window->touchDispatcher(), clock());
    finger.pan(c.from, c.to, 0.3);
    advance(2);
    settle();
    EXPECT_EQ(nav->viewControllers().size(), c.goesBack ? 1u : 2u);
    if (!c.goesBack) { EXPECT_EQ(pages->contentOffset().x != c.startOffset, c.pagesMove); }
  }
}

}  // namespace
