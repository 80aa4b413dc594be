// The calendar widget on a pinned clock and zone: the week strip and the month grid, the owner's
// scope pan (height follows the finger, the lift settles), paging by swipe, taps on days, and
// what it tells its observers and delegate.
#include "UIKit/Views/CalendarView.h"

#include "Foundation/Calendar.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "support/DeviceTimeZone.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using foundation::Date;

// 2026-12-16 10:00 in Tokyo, a Wednesday.
constexpr double kWednesday = 1797382800;

class CalendarRecorder : public CalendarViewDelegate, public CalendarViewDataSource {
 public:
  void calendarDidSelectDate(CalendarView&, Date d, CalendarMonthPosition p) override {
    selected.push_back(d);
    positions.push_back(p);
  }
  void calendarCurrentPageDidChange(CalendarView&) override { ++pageChanges; }
  void calendarBoundingRectWillChange(CalendarView& c, const Rect& r, bool) override {
    heights.push_back(r.height());
    c.setFrame({c.frame().minX(), c.frame().minY(), c.frame().width(), r.height()});
  }
  int64_t calendarNumberOfEventsForDate(CalendarView&, Date) override { return 1; }
  std::vector<Date> selected;
  std::vector<CalendarMonthPosition> positions;
  std::vector<double> heights;
  int pageChanges = 0;
};

// As the page arbitrates, only more or less vertical drags are the scope's.
class CalendarVerticalOnly : public GestureRecognizerDelegate {
 public:
  bool gestureRecognizerShouldBegin(GestureRecognizer& g) override {
    const Point v = static_cast<PanGestureRecognizer&>(g).velocityInView(nullptr);
    return std::abs(v.y) > std::abs(v.x);
  }
};

class CalendarViewTest : public ::testing::Test {
 protected:
  CalendarViewTest() {
    window->addSubview(calendar);
    calendar->setFrame({20, 100, 335, calendar->heightForScope(CalendarScope::Week)});
    calendar->setDelegate(recorder);
    calendar->setDataSource(recorder);
    calendar->selectDate(Date::now());
    // The owner's scope pan, on the window as the page puts it on its view.
    scopePan = std::make_shared<PanGestureRecognizer>([this](GestureRecognizer& g) { calendar->handleScopeGesture(g); });
    scopePan->setDelegate(vertical);
    window->addGestureRecognizer(scopePan);
    calendar->addScopeObserver([this](CalendarScope from, CalendarScope to) { changes.push_back({from, to}); });
    window->layoutIfNeeded();
  }
  std::string day(Date d) const { return std::to_string(foundation::Calendar().component(foundation::CalendarUnit::day, d)); }
  std::vector<std::string> shownDays() const {
    std::vector<std::string> out;
    for (const auto& d : calendar->visibleDays()) out.push_back(d ? day(*d) : "");
    return out;
  }

  testsupport::DeviceTimeZone zone{"Asia/Tokyo"};
  testsupport::ScopedManualClock manual{kWednesday};
  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  std::shared_ptr<CalendarView> calendar = CalendarView::create();
  std::shared_ptr<CalendarRecorder> recorder = std::make_shared<CalendarRecorder>();
  std::shared_ptr<PanGestureRecognizer> scopePan;
  std::shared_ptr<CalendarVerticalOnly> vertical = std::make_shared<CalendarVerticalOnly>();
  testsupport::TouchDriver finger{window, manual.clock()};
  std::vector<std::pair<CalendarScope, CalendarScope>> changes;
};

TEST_F(CalendarViewTest, StartsOnTodaysWeekAndUnfoldsIntoTheWholeMonthWithoutItsNeighbours) {
  EXPECT_EQ(calendar->scope(), CalendarScope::Week);
  EXPECT_EQ(shownDays(), (std::vector<std::string>{"13", "14", "15", "16", "17", "18", "19"}));
  EXPECT_EQ(calendar->weekdaySymbols().front(), "Sun");
  calendar->setScope(CalendarScope::Month);
  // December 2026 starts on a Tuesday and takes five rows.
  const auto days = shownDays();
  ASSERT_EQ(days.size(), 35u);
  EXPECT_EQ(days[0], "");
  EXPECT_EQ(days[1], "");
  EXPECT_EQ(days[2], "1");
  EXPECT_EQ(days[32], "31");
  EXPECT_EQ(days[34], "");
  EXPECT_EQ(recorder->heights.back(), CalendarView::kWeekdayHeight + 5 * CalendarView::kRowHeight);
  EXPECT_EQ(changes, (std::vector<std::pair<CalendarScope, CalendarScope>>{{CalendarScope::Week, CalendarScope::Month}}));
  calendar->setScope(CalendarScope::Week);
  EXPECT_EQ(shownDays().front(), "13");
  EXPECT_EQ(recorder->heights.back(), CalendarView::kWeekdayHeight + CalendarView::kRowHeight);
}

TEST_F(CalendarViewTest, TheOwnersPanGrowsTheCalendarWithTheFingerAndSettlesWhereItHeaded) {
  const double week = calendar->heightForScope(CalendarScope::Week);
  finger.down({187, 300});
  finger.moveTo({187, 300}, {187, 420}, 0.3);
  ASSERT_TRUE(calendar->transitionProgress());
  EXPECT_GT(recorder->heights.back(), week);
  EXPECT_LT(recorder->heights.back(), calendar->heightForScope(CalendarScope::Month) + 1);
  finger.wait(0.2);  // held still: the lift has no speed, so the nearer scope wins
  finger.up({187, 420});
  EXPECT_FALSE(calendar->transitionProgress());
  EXPECT_EQ(calendar->scope(), CalendarScope::Month);
  EXPECT_EQ(calendar->frame().height(), CalendarView::kWeekdayHeight + 5 * CalendarView::kRowHeight);

  // A short upward flick folds the month back to the selected day's week.
  finger.swipe({187, 400}, {187, 370});
  EXPECT_EQ(calendar->scope(), CalendarScope::Week);
  EXPECT_EQ(shownDays().front(), "13");
  EXPECT_EQ(calendar->frame().height(), week);
  EXPECT_EQ(changes.size(), 2u);

  // A short slow drag down, held before the lift, falls back to the week.
  finger.down({187, 300});
  finger.moveTo({187, 300}, {187, 330}, 0.3);
  finger.wait(0.2);
  finger.up({187, 330});
  EXPECT_EQ(calendar->scope(), CalendarScope::Week);
  EXPECT_EQ(calendar->frame().height(), week);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(CalendarViewTest, SidewaysSwipesPageByWeekOrMonthAndKeepTheSelection) {
  const Date selected = *calendar->selectedDate();
  finger.swipe({300, 150}, {100, 150});
  EXPECT_EQ(shownDays().front(), "20");
  finger.swipe({100, 150}, {300, 150});
  finger.swipe({100, 150}, {300, 150});
  EXPECT_EQ(shownDays().front(), "6");
  EXPECT_EQ(recorder->pageChanges, 3);
  EXPECT_EQ(*calendar->selectedDate(), selected);

  calendar->selectDate(selected);
  calendar->setScope(CalendarScope::Month);
  finger.swipe({300, 150}, {100, 150});
  // January 2027 starts on a Friday and takes six rows; the owner is asked for the new height.
  EXPECT_EQ(shownDays()[5], "1");
  EXPECT_EQ(recorder->heights.back(), CalendarView::kWeekdayHeight + 6 * CalendarView::kRowHeight);
}

TEST_F(CalendarViewTest, ATapSelectsTheDayUnderTheFingerAndABlankOrTheWeekdayRowNothing) {
  calendar->setScope(CalendarScope::Month);
  window->layoutIfNeeded();
  const auto frame = calendar->frameForDate(Date(kWednesday + 86400 * 2));  // Friday the 18th
  ASSERT_TRUE(frame);
  finger.tap(calendar->convertPointTo({frame->midX(), frame->midY()}, nullptr));
  ASSERT_EQ(recorder->selected.size(), 1u);
  EXPECT_EQ(day(recorder->selected[0]), "18");
  EXPECT_EQ(recorder->positions[0], CalendarMonthPosition::Current);
  EXPECT_EQ(day(*calendar->selectedDate()), "18");

  finger.tap(calendar->convertPointTo({10, 10}, nullptr));                                      // weekday names
  finger.tap(calendar->convertPointTo({10, CalendarView::kWeekdayHeight + 20}, nullptr));  // before the 1st
  EXPECT_EQ(recorder->selected.size(), 1u);
}

TEST_F(CalendarViewTest, DaysOfTheWeekStripOutsideItsMonthAreShownAndCountAsTheCurrentPage) {
  // The week of 27 December 2026 runs into January.
  calendar->selectDate(Date(kWednesday + 86400 * 11));
  EXPECT_EQ(shownDays(), (std::vector<std::string>{"27", "28", "29", "30", "31", "1", "2"}));
  EXPECT_EQ(calendar->monthPositionForDate(Date(kWednesday + 86400 * 17)), CalendarMonthPosition::Current);
  calendar->setScope(CalendarScope::Month);
  EXPECT_EQ(calendar->monthPositionForDate(Date(kWednesday + 86400 * 17)), CalendarMonthPosition::Next);
  EXPECT_EQ(calendar->monthPositionForDate(Date(kWednesday - 86400 * 30)), CalendarMonthPosition::Previous);
}

}  // namespace
}  // namespace ui
