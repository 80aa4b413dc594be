// The load-more footer stays at the content's end however that end moves: by rows that arrive
// while the list rests, or by a scroll. Left where the content once ended, it would lie over the
// rows and take their taps.
#include "UIKit/Views/RefreshControls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ui;

TEST(LoadMoreFooter, FollowsTheContentsEndWhenRowsArriveWithoutAScroll) {
  auto list = std::make_shared<ScrollView>(Rect{0, 0, 320, 480});
  list->setContentInset({54, 0, 0, 0});
  auto footer = LoadMoreFooter::install(list, [] {});
  list->setContentOffset({0, -54});  // at rest under a bar, before any row
  EXPECT_EQ(footer->frame().minY(), 0);
  list->setContentSize({320, 900});
  EXPECT_EQ(footer->frame(), (Rect{0, 900, 320, LoadMoreFooter::kHeight}));
  EXPECT_EQ(list->hitTest({160, 20}), list) << "the footer lies over no row";
  list->setContentSize({320, 300});
  EXPECT_EQ(footer->frame().minY(), 300) << "a shorter page";
  EXPECT_EQ(footer->state(), RefreshState::Idle) << "a change of size alone loads nothing";
}

}  // namespace
