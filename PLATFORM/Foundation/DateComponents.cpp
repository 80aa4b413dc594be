#include "Foundation/DateComponents.h"

namespace foundation {
namespace {

template <typename Components>
auto& field(Components& components, CalendarUnit unit) {
  switch (unit) {
    case CalendarUnit::year: return components.year;
    case CalendarUnit::month: return components.month;
    case CalendarUnit::day: return components.day;
    case CalendarUnit::hour: return components.hour;
    case CalendarUnit::minute: return components.minute;
    case CalendarUnit::second: return components.second;
    case CalendarUnit::weekday: return components.weekday;
    case CalendarUnit::weekdayOrdinal: return components.weekdayOrdinal;
    case CalendarUnit::weekOfMonth: return components.weekOfMonth;
    case CalendarUnit::era: return components.era;
    case CalendarUnit::weekOfYear: break;
  }
  return components.weekOfYear;
}

}  // namespace

std::optional<int> DateComponents::value(CalendarUnit unit) const { return field(*this, unit); }

void DateComponents::setValue(CalendarUnit unit, std::optional<int> value) { field(*this, unit) = value; }

}  // namespace foundation
