#include "COMPONENT/PICKER/OVDatePicker.h"

#include "Foundation/Calendar.h"
#include "UIKit/Views/DatePicker.h"

void OVDatePicker::setUp() {
  ui::DatePickerView::setUp();
  datePicker()->setCalendar(foundation::Calendar(foundation::CalendarIdentifier::gregorian));
}
