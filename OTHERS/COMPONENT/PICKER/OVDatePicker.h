#pragma once
// The kit's wheel date picker sheet, fixed to the Gregorian calendar whatever the device calendar
// is, so that birthdays and other dates read and send in Gregorian terms. Callers set the mode, the
// selected, earliest and latest dates, automatic selection, the style's language and the result
// block, then show it. Made by create(). Main thread only.

#include "UIKit/Views/DatePickerView.h"

#include "Foundation/Date.h"

#include <memory>
#include <optional>

class OVDatePicker : public ui::DatePickerView {
 public:
  static std::shared_ptr<OVDatePicker> create() { return ui::DatePickerView::create<OVDatePicker>(); }
  // The birthday picker of the identity forms: year, month and day from 1910-01-01 up to
  // `latest`, opening on `selected`, reporting each pick at once, in the application's language.
  // The caller sets the result block and shows it.
  static std::shared_ptr<OVDatePicker> birthdayPicker(std::optional<foundation::Date> selected,
                                                      std::optional<foundation::Date> latest);

 protected:
  // The sheet's own set-up, then the wheels' calendar.
  void setUp() override;
};
