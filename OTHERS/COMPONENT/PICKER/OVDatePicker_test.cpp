#include "COMPONENT/PICKER/OVDatePicker.h"

#include "CATEGORY/OVDateFormatter.h"

#include "UIKit/Views/Button.h"
#include "UIKit/Views/DatePicker.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/PickerView.h"
#include "UIKit/Drawing/Render.h"
#include "support/PickerWheels.h"
#include "support/PresentingTest.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/ScopedDeviceCalendar.h"
#include "support/UtcDate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using foundation::CalendarIdentifier;
using foundation::Date;
using testsupport::utcDate;

class OVDatePickerTest : public testsupport::PresentingTest {
 protected:
  std::vector<std::string> shown(const ui::DatePickerView& sheet) const {
    std::vector<std::string> titles;
    auto& wheels = *sheet.datePicker()->pickerView();
    for (int c = 0; c < wheels.numberOfComponents(); ++c) titles.push_back(wheels.titleOfSelectedRowInComponent(c));
    return titles;
  }
  void open(ui::DatePickerView& sheet) {
    sheet.show();
    finish();
    window->layoutIfNeeded();
  }

  testsupport::ScopedDefaultTimeZone utc{foundation::TimeZone::utc()};
  testsupport::ScopedDeviceCalendar buddhist{CalendarIdentifier::buddhist};
};

TEST_F(OVDatePickerTest, OnABuddhistDeviceItShowsAndReturnsGregorianDates) {
  auto plain = ui::DatePickerView::create();
  plain->setSelectDate(utcDate(2026, 12, 7));
  EXPECT_EQ(shown(*plain), (std::vector<std::string>{"2569", "12", "07"})) << "the device calendar";

  auto picker = OVDatePicker::create();
  EXPECT_EQ(picker->datePicker()->calendar().identifier(), CalendarIdentifier::gregorian);
  picker->setSelectDate(utcDate(2026, 12, 7));
  picker->setMinDate(utcDate(1910, 1, 1));
  picker->setMaxDate(utcDate(2008, 12, 31));
  EXPECT_EQ(picker->selectDate(), utcDate(2008, 12, 31)) << "the latest birthday an 18-year limit allows";
  picker->setMaxDate(std::nullopt);
  picker->setSelectDate(utcDate(2026, 12, 7));
  EXPECT_EQ(shown(*picker), (std::vector<std::string>{"2026", "12", "07"}));

  std::vector<std::string> texts;
  Date chosen;
  picker->setAutoSelect(true);
  picker->resultBlock = [&](Date date, const std::string& text) {
    chosen = date;
    texts.push_back(text);
  };
  open(*picker);
  testsupport::turnWheel(*finger, *picker->datePicker()->pickerView(), 0, 1);  // the next year
  advance(3);
  EXPECT_EQ(texts, (std::vector<std::string>{"2027-12-07"}));
  EXPECT_EQ(chosen, utcDate(2027, 12, 7));
  EXPECT_EQ(shown(*picker), (std::vector<std::string>{"2027", "12", "07"}));
}

// Drawn on the window over a plain screen, written as PNGs for a person to look at.
TEST_F(OVDatePickerTest, TheSheetDrawsOverADimmedScreen) {
  root->view()->setBackgroundColor(ui::Color::whiteColor());
  struct Case {
    ui::DatePickerViewMode mode;
    const char* file;
  };
  for (const Case& c : {Case{ui::DatePickerViewMode::yearMonthDay, "date-picker.png"},
                        Case{ui::DatePickerViewMode::yearMonthDayHourMinute, "date-time-picker.png"}}) {
    SCOPED_TRACE(c.file);
    auto picker = OVDatePicker::create();
    picker->setPickerMode(c.mode);
    ui::DatePickerStyle style;
    style.language = "zh-Hans";
    picker->setPickerStyle(style);
    picker->setTitle("出生日期");
    picker->setSelectDate(utcDate(2000, 6, 15, 9, 30));
    open(*picker);
    const char* dir = std::getenv("VUVUZ_RENDER_DIR");
    const std::filesystem::path out = std::filesystem::path(dir ? dir : ::testing::TempDir()) / c.file;
    ASSERT_TRUE(ui::renderViewToPng(*window, out.string(), 1));
    auto image = ui::renderView(*window, 1);
    ASSERT_TRUE(image);
    const auto corner = image->pixel(2, 2);
    EXPECT_LT((corner >> 16) & 0xFF, 0xB0u) << "the screen behind is dimmed";
    const auto sheet = picker->convertRectTo(picker->bounds(), nullptr);
    const auto inside = image->pixel(static_cast<int>(sheet.minX()) + 4, static_cast<int>(sheet.maxY()) - 4);
    EXPECT_GT((inside >> 16) & 0xFF, 0xF0u) << "the sheet's own white";
    picker->dismiss();
    finish();
  }
}

TEST_F(OVDatePickerTest, TheBirthdayPickerRunsFrom1910ToTheLatestDayAndOpensOnTheGivenOne) {
  const Date latest = utcDate(2026, 12, 19, 12);
  const Date chosen = utcDate(1985, 3, 2, 12);
  auto picker = OVDatePicker::birthdayPicker(chosen, latest);
  EXPECT_EQ(picker->pickerMode(), ui::DatePickerViewMode::yearMonthDay);
  EXPECT_TRUE(picker->isAutoSelect());
  ASSERT_TRUE(picker->minDate());
  EXPECT_EQ(OVDateFormatter("yyyy-MM-dd").stringFromDate(*picker->minDate()), "1910-01-01");
  EXPECT_EQ(picker->maxDate(), std::optional<Date>(latest));
  EXPECT_EQ(picker->selectDate(), chosen);
}

}  // namespace
