#include "UIKit/Animation/DisplayLink.h"

#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ui {
namespace {

class DisplayLinkTest : public testsupport::ManualClockTest {};

TEST_F(DisplayLinkTest, FramesFollowTheClockAndStopWhenPausedOrInvalidated) {
  std::vector<double> frames;
  DisplayLink link([&](double t) { frames.push_back(t); });
  const double start = now();
  advance(0.1);
  ASSERT_EQ(frames.size(), 6u);
  EXPECT_NEAR(frames.front() - start, DisplayLink::kFrameInterval, 1e-9);
  link.setPaused(true);
  advance(1);
  EXPECT_EQ(frames.size(), 6u);
  link.setPaused(false);
  advance(DisplayLink::kFrameInterval);
  EXPECT_EQ(frames.size(), 7u);
  link.invalidate();
  advance(1);
  EXPECT_EQ(frames.size(), 7u);
}

TEST_F(DisplayLinkTest, ALinkMayDestroyItselfFromItsOwnFrame) {
  int frames = 0;
  std::unique_ptr<DisplayLink> link;
  link = std::make_unique<DisplayLink>([&](double) {
    ++frames;
    link.reset();
  });
  advance(0.5);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(link, nullptr);
}

}  // namespace
}  // namespace ui
