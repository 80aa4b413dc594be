#include "UIKit/Gestures/TouchWidening.h"

#include "UIKit/Views/Button.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

struct SmallButtonRow {
  ViewPtr row = std::make_shared<View>(Rect{0, 0, 375, 60});
  std::shared_ptr<Button> small = std::make_shared<Button>(Rect{100, 20, 20, 20});
  std::shared_ptr<Button> neighbour = std::make_shared<Button>(Rect{126, 10, 60, 40});
  SmallButtonRow() {
    row->addSubview(small);
    row->addSubview(neighbour);
  }
};

}  // namespace

TEST(TouchWidening, ATapBesideASmallControlReachesItWhereNoNeighbourTakesIt) {
  const struct {
    const char* name;
    Point tap;
    const char* expected;
  } cases[] = {
      {"on it", {110, 30}, "small"},
      {"left of it, inside the widened square", {90, 30}, "small"},
      {"above it, inside the widened square", {110, 10}, "small"},
      {"between it and its neighbour", {123, 30}, "small"},
      {"on the neighbour", {127, 30}, "neighbour"},
      {"past the widened square", {70, 30}, "row"},
  };
  for (const auto& c : cases) {
    SmallButtonRow r;
    const ViewPtr hit = r.row->hitTest(c.tap);
    const char* got = hit == r.small ? "small" : hit == r.neighbour ? "neighbour" : hit == r.row ? "row" : "none";
    EXPECT_STREQ(got, c.expected) << c.name;
  }
}

TEST(TouchWidening, TheWidenedAreaStopsAtNeighboursAndTheSuperviewsEdge) {
  SmallButtonRow r;
  EXPECT_EQ(widenedTouchArea(*r.small), (Rect{88, 8, 38, 44}));  // the neighbour cuts the right side
  r.small->setEnabled(false);
  EXPECT_EQ(widenedTouchArea(*r.small), (Rect{100, 20, 20, 20}));  // a disabled control keeps its frame
  auto edge = std::make_shared<View>(Rect{0, 0, 30, 30});
  auto corner = std::make_shared<Button>(Rect{0, 0, 20, 20});
  edge->addSubview(corner);
  EXPECT_EQ(widenedTouchArea(*corner), (Rect{0, 0, 30, 30}));
}
