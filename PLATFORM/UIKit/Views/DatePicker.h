#pragma once
// A date picker on wheels: year and month; year, month and day; or those and hour and minute.
// The wheels show the fields of the picker's calendar (the device calendar unless set), so a
// Buddhist device shows 2569 for 2026. Rows outside the minimum and maximum are not offered, and
// a date set outside them is pulled inside. Fields the mode hides (the time of a date, the day of a
// month) are kept from the date last set. When a wheel the user turned comes to rest on a new
// date, the picker sends ControlEventValueChanged; setting the date in code sends nothing.
// Main thread only.

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/DateComponents.h"
#include "UIKit/Views/Control.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class PickerView;

enum class DatePickerMode { date, dateAndTime, yearMonth };

class DatePicker : public Control {
 public:
  // Ready with its wheels (a view takes subviews only once a shared_ptr holds it).
  static std::shared_ptr<DatePicker> create(const Rect& frame = {});
  ~DatePicker() override;

  // Settings ------------------------------------------------------------------------------
  DatePickerMode datePickerMode() const { return mode_; }
  void setDatePickerMode(DatePickerMode mode);
  const foundation::Calendar& calendar() const { return calendar_; }
  void setCalendar(foundation::Calendar calendar);
  foundation::Date date() const { return date_; }
  // Not finite: ignored.
  void setDate(foundation::Date date, bool animated = false);
  const std::optional<foundation::Date>& minimumDate() const { return minimum_; }
  void setMinimumDate(std::optional<foundation::Date> date);
  const std::optional<foundation::Date>& maximumDate() const { return maximum_; }
  void setMaximumDate(std::optional<foundation::Date> date);
  // Without a limit the year wheel runs from 1900 to 2199 (Gregorian years).
  static constexpr int kDefaultFirstYear = 1900;
  static constexpr int kDefaultLastYear = 2199;

  // Wheels --------------------------------------------------------------------------------
  // The field each wheel shows, left to right.
  std::vector<foundation::CalendarUnit> wheelUnits() const;
  const std::shared_ptr<PickerView>& pickerView() const { return picker_; }

  void layoutSubviews() override;
  Size sizeThatFits(Size size) const override;

 private:
  class Wheels;
  struct Row {
    int value = 0;
    foundation::Date start;  // year rows: the first instant of the year
    friend bool operator==(const Row&, const Row&) = default;
  };
  explicit DatePicker(const Rect& frame);
  void setUp();
  void rebuildYears();
  // The first day of a new era after `from` and before `to`, if one begins there.
  std::optional<foundation::Date> eraChangeBetween(foundation::Date from, foundation::Date to) const;
  void rebuild(bool animated);
  // Every wheel's rows for the date, limits and calendar in force.
  std::vector<std::vector<Row>> wheelRows() const;
  std::vector<Row> rowsFor(foundation::CalendarUnit unit) const;
  int yearRowOf(foundation::Date date) const;
  std::string titleFor(int row, int component) const;
  void wheelCameToRest(int row, int component);
  foundation::Date clamped(foundation::Date date) const;
  // A limit changed: the years, the date pulled inside and the wheels follow.
  void limitsChanged();
  // The limits in force, worked out again when a limit or the calendar changes.
  void updateLimits();
  foundation::Date lowerLimit() const { return lower_; }
  foundation::Date upperLimit() const { return upper_; }

  DatePickerMode mode_ = DatePickerMode::date;
  foundation::Calendar calendar_;
  foundation::Date date_;
  std::optional<foundation::Date> minimum_, maximum_;
  foundation::Date lower_, upper_;
  std::shared_ptr<PickerView> picker_;
  std::shared_ptr<Wheels> wheels_;
  std::vector<Row> years_;
  std::vector<std::vector<Row>> rows_;  // per wheel, as shown
};

}  // namespace ui
