#include "UIKit/Views/SegmentedControl.h"

#include "UIKit/Drawing/Render.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(SegmentedControl, ATapOnAnotherSegmentSelectsItAndReports) {
  auto segment = std::make_shared<SegmentedControl>(std::vector<std::string>{"Positions", "Pending"});
  segment->setFrame({0, 0, 200, 32});
  segment->setSelectedSegmentIndex(0);  // from code: not reported
  std::vector<int64_t> reported;
  segment->addTarget([&](Control& c, ControlEvent) {
    reported.push_back(static_cast<SegmentedControl&>(c).selectedSegmentIndex());
  }, ControlEventValueChanged);
  auto tap = [&](double x) {
    segment->beginTracking({x, 16});
    segment->endTracking({x, 16});
  };
  tap(150);
  tap(150);  // the selected one again: nothing
  tap(99);
  EXPECT_EQ(reported, (std::vector<int64_t>{1, 0}));
  EXPECT_EQ(segment->segmentAt({100, 16}), 1);  // the midline belongs to the right segment
  EXPECT_EQ(segment->segmentAt({250, 16}), SegmentedControl::kNoSegment);
}

TEST(SegmentedControl, SelectionFollowsItsSegmentThroughEdits) {
  SegmentedControl segment({"A", "B", "C"});
  segment.setSelectedSegmentIndex(1);
  segment.insertSegment("Z", 0);
  EXPECT_EQ(segment.selectedSegmentIndex(), 2);
  EXPECT_EQ(segment.titleForSegment(2), "B");
  segment.removeSegment(0);
  EXPECT_EQ(segment.selectedSegmentIndex(), 1);
  segment.removeSegment(1);
  EXPECT_EQ(segment.selectedSegmentIndex(), SegmentedControl::kNoSegment);
  segment.setSelectedSegmentIndex(7);  // out of range: ignored
  EXPECT_EQ(segment.selectedSegmentIndex(), SegmentedControl::kNoSegment);
  EXPECT_EQ(segment.titleForSegment(9), "");
}

TEST(SegmentedControl, SelectedTitlesTakeTheirOwnAttributes) {
  auto segment = std::make_shared<SegmentedControl>(std::vector<std::string>{"1D", "1W"});
  TextAttributes normal, selected;
  normal.font = Font::numberFont(12);
  normal.foregroundColor = Color::rgb255(0x99, 0x99, 0x99);
  selected.font = Font::numberFont(12, FontWeight::Bold);
  segment->setTitleTextAttributes(normal, ControlStateNormal);
  segment->setTitleTextAttributes(selected, ControlStateSelected);
  TextAttributes shown = segment->titleTextAttributes(ControlStateSelected);
  EXPECT_EQ(shown.font, selected.font);
  EXPECT_EQ(shown.foregroundColor, normal.foregroundColor);  // unset in selected: the normal one
  EXPECT_GT(segment->intrinsicContentSize().width, 0);
  segment->setFrame({0, 0, 120, 32});
  EXPECT_TRUE(renderView(*segment, 1));
}

}  // namespace
}  // namespace ui
