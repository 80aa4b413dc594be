#include "COMPONENT/PICKER/OVDatePicker.h"

#include "CATEGORY/OVDateFormatter.h"
#include "Foundation/Calendar.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UIKit/Views/DatePicker.h"

void OVDatePicker::setUp() {
  ui::DatePickerView::setUp();
  datePicker()->setCalendar(foundation::Calendar(foundation::CalendarIdentifier::gregorian));
}

std::shared_ptr<OVDatePicker> OVDatePicker::birthdayPicker(std::optional<foundation::Date> selected,
                                                           std::optional<foundation::Date> latest) {
  auto picker = create();
  picker->setPickerMode(ui::DatePickerViewMode::yearMonthDay);
  OVDateFormatter formatter("yyyy-MM-dd");
  picker->setSelectDate(selected);
  picker->setMinDate(formatter.dateFromString("1910-01-01"));
  picker->setMaxDate(latest);
  picker->setAutoSelect(true);
  auto style = picker->pickerStyle();
  style.language = OVLocalized::sharedInstance().currentLanguage().value_or("en");
  picker->setPickerStyle(style);
  return picker;
}
