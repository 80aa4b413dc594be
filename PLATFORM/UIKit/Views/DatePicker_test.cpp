#include "UIKit/Views/DatePicker.h"

#include "UIKit/Views/PickerView.h"
#include "UIKit/Application/Window.h"
#include "support/ManualClock.h"
#include "support/PickerWheels.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/ScopedDeviceCalendar.h"
#include "support/TouchDriver.h"
#include "support/UtcDate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ui {
namespace {

using foundation::CalendarIdentifier;
using foundation::Date;
using testsupport::utcDate;

class DatePickerTest : public testsupport::ManualClockTest {
 protected:
  DatePickerTest() { make(); }

  void make() {
    if (picker) picker->removeFromSuperview();
    picker = DatePicker::create(Rect(0, 300, 375, PickerView::kDefaultHeight));
    window->addSubview(picker);
    picker->addTarget([this](Control&, ControlEvent) { changes.push_back(picker->date()); }, ControlEventValueChanged);
    window->layoutIfNeeded();
  }
  std::vector<std::string> shown() const {
    std::vector<std::string> titles;
    for (int c = 0; c < picker->pickerView()->numberOfComponents(); ++c) {
      titles.push_back(picker->pickerView()->titleOfSelectedRowInComponent(c));
    }
    return titles;
  }
  std::string firstRowOf(int component) const {
    auto& wheels = *picker->pickerView();
    const int selected = wheels.selectedRowInComponent(component);
    wheels.selectRow(0, component, false);
    std::string title = wheels.titleOfSelectedRowInComponent(component);
    wheels.selectRow(selected, component, false);
    return title;
  }
  // Turns one wheel by whole rows with the finger (up: later values) and lets it settle.
  void turn(int component, int rows) {
    window->layoutIfNeeded();
    testsupport::turnWheel(finger, *picker->pickerView(), component, rows);
    advance(3);
  }

  testsupport::ScopedDefaultTimeZone utc{foundation::TimeZone::utc()};
  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  std::shared_ptr<DatePicker> picker;
  std::vector<Date> changes;
  testsupport::TouchDriver finger{window, clock()};
};

TEST_F(DatePickerTest, EachModeShowsItsFieldsOnItsWheels) {
  struct Case {
    DatePickerMode mode;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {DatePickerMode::yearMonth, {"2026", "12"}},
      {DatePickerMode::date, {"2026", "12", "07"}},
      {DatePickerMode::dateAndTime, {"2026", "12", "07", "13", "05"}},
  };
  for (const auto& c : cases) {
    picker->setDatePickerMode(c.mode);
    picker->setDate(utcDate(2026, 12, 7, 13, 5, 30));
    EXPECT_EQ(shown(), c.titles);
    EXPECT_EQ(picker->wheelUnits().size(), c.titles.size());
  }
}

TEST_F(DatePickerTest, DatesOutsideTheLimitsArePulledInAndTheirRowsAreNotOffered) {
  picker->setMinimumDate(utcDate(2020, 3, 15, 8));
  picker->setMaximumDate(utcDate(2021, 2, 10, 18));

  picker->setDate(utcDate(2019, 6, 1));
  EXPECT_EQ(picker->date(), utcDate(2020, 3, 15, 8));
  EXPECT_EQ(shown(), (std::vector<std::string>{"2020", "03", "15"}));
  auto& wheels = *picker->pickerView();
  EXPECT_EQ(wheels.numberOfRowsInComponent(0), 2) << "2020 and 2021 only";
  EXPECT_EQ(wheels.numberOfRowsInComponent(1), 10) << "March to December";
  EXPECT_EQ(firstRowOf(1), "03");
  EXPECT_EQ(wheels.numberOfRowsInComponent(2), 17) << "the 15th to the 31st";

  picker->setDate(utcDate(2030, 1, 1));
  EXPECT_EQ(picker->date(), utcDate(2021, 2, 10, 18));
  EXPECT_EQ(wheels.numberOfRowsInComponent(1), 2);
  EXPECT_EQ(wheels.numberOfRowsInComponent(2), 10);

  picker->setDate(utcDate(2020, 7, 4));
  EXPECT_EQ(wheels.numberOfRowsInComponent(1), 10);
  EXPECT_EQ(wheels.numberOfRowsInComponent(2), 31) << "a month inside the limits is whole";

  // Moving the minimum past the date pulls the date along.
  picker->setMinimumDate(utcDate(2020, 9, 1));
  EXPECT_EQ(picker->date(), utcDate(2020, 9, 1));
  // A maximum before the minimum leaves the minimum alone.
  picker->setMaximumDate(utcDate(2019, 1, 1));
  EXPECT_EQ(picker->date(), utcDate(2020, 9, 1));
  EXPECT_EQ(shown(), (std::vector<std::string>{"2020", "09", "01"}));
  EXPECT_EQ(wheels.numberOfRowsInComponent(0), 1);
  EXPECT_TRUE(changes.empty()) << "changes made in code send nothing";
}

TEST_F(DatePickerTest, TurningAWheelSendsTheNewDateAndKeepsTheDayInsideTheMonth) {
  picker->setDate(utcDate(2026, 1, 31, 9, 45));
  turn(1, 1);
  EXPECT_EQ(picker->date(), utcDate(2026, 2, 28, 9, 45)) << "31 January moved to February is its last day";
  EXPECT_EQ(shown(), (std::vector<std::string>{"2026", "02", "28"}));
  EXPECT_EQ(picker->pickerView()->numberOfRowsInComponent(2), 28);
  turn(0, -2);
  EXPECT_EQ(picker->date(), utcDate(2024, 2, 28, 9, 45));
  EXPECT_EQ(picker->pickerView()->numberOfRowsInComponent(2), 29);
  EXPECT_EQ(changes, (std::vector<Date>{utcDate(2026, 2, 28, 9, 45), utcDate(2024, 2, 28, 9, 45)}));
}

TEST_F(DatePickerTest, AWheelStillTurningWhenItsRowsChangeStopsOnOneOfTheNewRows) {
  picker->setDate(utcDate(2026, 1, 15));
  auto& wheels = *picker->pickerView();
  const Rect day = wheels.frameOfComponent(2);
  const Point from = wheels.convertPointTo({day.midX(), wheels.selectionBandFrame().midY()}, nullptr);
  finger.swipe(from, {from.x, from.y - 60});
  ASSERT_TRUE(wheels.isMoving());
  picker->setDate(utcDate(2026, 2, 15));  // February has fewer days
  EXPECT_EQ(wheels.numberOfRowsInComponent(2), 28);
  advance(3);
  ASSERT_EQ(changes.size(), 1u);
  const int dayShown = std::stoi(shown()[2]);
  EXPECT_GT(dayShown, 15) << "the flick carried on";
  EXPECT_EQ(changes[0], utcDate(2026, 2, dayShown));
}

TEST_F(DatePickerTest, TurningPastALimitStopsAtTheLimit) {
  picker->setDatePickerMode(DatePickerMode::dateAndTime);
  picker->setMinimumDate(utcDate(2021, 1, 1));
  picker->setMaximumDate(utcDate(2026, 12, 7, 13, 5));
  picker->setDate(utcDate(2026, 11, 20, 22, 40));
  turn(1, 1);  // December 20 would be past the maximum
  EXPECT_EQ(picker->date(), utcDate(2026, 12, 7, 13, 5));
  EXPECT_EQ(shown(), (std::vector<std::string>{"2026", "12", "07", "13", "05"}));
}

TEST_F(DatePickerTest, TheWheelsShowTheFieldsOfTheDeviceCalendar) {
  testsupport::ScopedDeviceCalendar buddhist(CalendarIdentifier::buddhist);
  make();
  EXPECT_EQ(picker->calendar().identifier(), CalendarIdentifier::buddhist);
  picker->setDate(utcDate(2026, 12, 7));
  EXPECT_EQ(shown(), (std::vector<std::string>{"2569", "12", "07"}));
  turn(0, 1);
  EXPECT_EQ(picker->date(), utcDate(2027, 12, 7)) << "the date itself stays an instant";

  picker->setCalendar(foundation::Calendar(CalendarIdentifier::gregorian));
  EXPECT_EQ(shown(), (std::vector<std::string>{"2027", "12", "07"}));
}

TEST_F(DatePickerTest, AYearInWhichAnEraBeginsHasARowForEachEra) {
  picker->setCalendar(foundation::Calendar(CalendarIdentifier::japanese));
  picker->setMinimumDate(utcDate(2018, 1, 1));
  picker->setMaximumDate(utcDate(2020, 12, 31));
  auto& wheels = *picker->pickerView();
  EXPECT_EQ(wheels.numberOfRowsInComponent(0), 4) << "30 and 31 of the old era, then 1 and 2 of the new";
  picker->setDate(utcDate(2019, 4, 30));
  EXPECT_EQ(shown(), (std::vector<std::string>{"31", "04", "30"}));
  picker->setDate(utcDate(2019, 5, 1));
  EXPECT_EQ(shown(), (std::vector<std::string>{"1", "05", "01"}));
  turn(0, 1);
  EXPECT_EQ(picker->date(), utcDate(2020, 5, 1));
  EXPECT_EQ(shown()[0], "2");
}

TEST_F(DatePickerTest, WithoutLimitsTheYearsRunFrom1900To2199) {
  auto& wheels = *picker->pickerView();
  EXPECT_EQ(wheels.numberOfRowsInComponent(0), DatePicker::kDefaultLastYear - DatePicker::kDefaultFirstYear + 1);
  EXPECT_EQ(firstRowOf(0), "1900");
  picker->setDate(Date(std::nan("")));
  EXPECT_EQ(shown()[0], "2023") << "a date that is not finite is ignored: the wheels stay on now";
}

}  // namespace
}  // namespace ui
