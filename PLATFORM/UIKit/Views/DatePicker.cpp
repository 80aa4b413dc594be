#include "UIKit/Views/DatePicker.h"

#include "UIKit/Views/PickerView.h"
#include "UIKit/Views/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

using foundation::Calendar;
using foundation::CalendarUnit;
using foundation::CalendarUnits;
using foundation::Date;
using foundation::DateComponents;

namespace {

const CalendarUnits kAllFields = CalendarUnit::era | CalendarUnit::year | CalendarUnit::month | CalendarUnit::day |
                                 CalendarUnit::hour | CalendarUnit::minute | CalendarUnit::second;

// The unit that holds each wheel's field, for the range of its values.
CalendarUnit containerOf(CalendarUnit unit) {
  switch (unit) {
    case CalendarUnit::month: return CalendarUnit::year;
    case CalendarUnit::day: return CalendarUnit::month;
    case CalendarUnit::hour: return CalendarUnit::day;
    default: return CalendarUnit::hour;
  }
}

bool isFinite(Date date) { return std::isfinite(date.secondsSince1970()); }

std::string twoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// The picker view's data source and delegate, answering for the date picker that owns it.
class DatePicker::Wheels : public PickerViewDataSource, public PickerViewDelegate {
 public:
  explicit Wheels(DatePicker& owner) : owner_(&owner) {}
  int numberOfComponentsInPickerView(PickerView&) override { return static_cast<int>(owner_->rows_.size()); }
  int numberOfRowsInComponent(PickerView&, int component) override {
    return static_cast<int>(owner_->rows_[component].size());
  }
  std::string titleForRow(PickerView&, int row, int component) override { return owner_->titleFor(row, component); }
  double widthForComponent(PickerView& picker, int component) override {
    // Years take four digits; the other wheels two.
    const auto units = owner_->wheelUnits();
    if (units.size() < 4) return 0;
    const double share = (picker.bounds().width() - 16) / (units.size() + 0.5);
    return units[component] == CalendarUnit::year ? share * 1.5 : share;
  }
  void didSelectRow(PickerView&, int row, int component) override { owner_->wheelCameToRest(row, component); }

 private:
  DatePicker* owner_;  // the date picker owns this
};

std::shared_ptr<DatePicker> DatePicker::create(const Rect& frame) {
  std::shared_ptr<DatePicker> picker(new DatePicker(frame));
  picker->setUp();
  return picker;
}

DatePicker::DatePicker(const Rect& frame) : Control(frame) {}

DatePicker::~DatePicker() = default;

void DatePicker::setUp() {
  calendar_ = Calendar::currentCalendar();
  date_ = Date::now();
  picker_ = std::make_shared<PickerView>(bounds());
  addSubview(picker_);
  wheels_ = std::make_shared<Wheels>(*this);
  rebuildYears();
  date_ = clamped(date_);
  rows_ = wheelRows();  // before the picker asks for them
  picker_->setDataSource(wheels_);
  picker_->setDelegate(wheels_);
  rebuild(false);
}

// Settings ---

void DatePicker::setDatePickerMode(DatePickerMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  rebuild(false);
}

void DatePicker::setCalendar(Calendar calendar) {
  calendar_ = std::move(calendar);
  rebuildYears();
  rebuild(false);
}

void DatePicker::setDate(Date date, bool animated) {
  if (!isFinite(date)) return;
  date_ = clamped(date);
  rebuild(animated);
}

void DatePicker::setMinimumDate(std::optional<Date> date) {
  minimum_ = date && isFinite(*date) ? date : std::nullopt;
  limitsChanged();
}

void DatePicker::setMaximumDate(std::optional<Date> date) {
  maximum_ = date && isFinite(*date) ? date : std::nullopt;
  limitsChanged();
}

void DatePicker::limitsChanged() {
  rebuildYears();
  date_ = clamped(date_);
  rebuild(false);
}

void DatePicker::updateLimits() {
  Calendar gregorian;
  gregorian.setTimeZone(calendar_.timeZone());
  auto startOfGregorianYear = [&](int year) {
    DateComponents first;
    first.year = year;
    first.month = 1;
    first.day = 1;
    return gregorian.dateFromComponents(first).value_or(Date(0));
  };
  lower_ = minimum_ ? *minimum_ : startOfGregorianYear(kDefaultFirstYear);
  upper_ = maximum_ ? *maximum_ : startOfGregorianYear(kDefaultLastYear + 1).addingTimeInterval(-1);
  // A maximum before the minimum leaves only the minimum.
  upper_ = std::max(upper_, lower_);
}

Date DatePicker::clamped(Date date) const { return std::clamp(date, lowerLimit(), upperLimit()); }

// Wheels ---

std::vector<CalendarUnit> DatePicker::wheelUnits() const {
  switch (mode_) {
    case DatePickerMode::yearMonth: return {CalendarUnit::year, CalendarUnit::month};
    case DatePickerMode::dateAndTime:
      return {CalendarUnit::year, CalendarUnit::month, CalendarUnit::day, CalendarUnit::hour, CalendarUnit::minute};
    case DatePickerMode::date: break;
  }
  return {CalendarUnit::year, CalendarUnit::month, CalendarUnit::day};
}

void DatePicker::rebuildYears() {
  updateLimits();
  years_.clear();
  const Date upper = upperLimit();
  auto startOfYear = [this](Date date) -> std::optional<Date> {
    auto fields = calendar_.components(CalendarUnit::era | CalendarUnit::year, date);
    fields.month = 1;
    fields.day = 1;
    fields.hour = 0;
    fields.minute = 0;
    fields.second = 0;
    return calendar_.dateFromComponents(fields);
  };
  std::optional<Date> start = startOfYear(lowerLimit());
  while (start && *start <= upper) {
    years_.push_back({calendar_.component(CalendarUnit::year, *start), *start});
    // Step from well inside the year, so that a short year or a new era cannot land on it again.
    auto next = calendar_.dateByAddingUnit(CalendarUnit::year, 1, start->addingTimeInterval(86400 * 180));
    std::optional<Date> following = next ? startOfYear(*next) : std::nullopt;
    if (!following || *following <= *start) break;
    // A new era within the year (a new reign) starts its own first year there.
    if (auto eraStart = eraChangeBetween(*start, *following); eraStart && *eraStart <= upper) {
      years_.push_back({calendar_.component(CalendarUnit::year, *eraStart), *eraStart});
    }
    start = following;
  }
}

std::optional<Date> DatePicker::eraChangeBetween(Date from, Date to) const {
  Date low = from, high = to.addingTimeInterval(-1);
  const int laterEra = calendar_.component(CalendarUnit::era, high);
  if (calendar_.component(CalendarUnit::era, low) == laterEra) return std::nullopt;
  // Eras begin at the start of a day: narrow down to that day.
  while (high.timeIntervalSince(low) > 86400) {
    const Date middle = low.addingTimeInterval(high.timeIntervalSince(low) / 2);
    (calendar_.component(CalendarUnit::era, middle) == laterEra ? high : low) = middle;
  }
  return calendar_.startOfDayForDate(high);
}

int DatePicker::yearRowOf(Date date) const {
  auto it = std::upper_bound(years_.begin(), years_.end(), date,
                             [](Date d, const Row& row) { return d < row.start; });
  return it == years_.begin() ? 0 : static_cast<int>(it - years_.begin()) - 1;
}

std::vector<DatePicker::Row> DatePicker::rowsFor(CalendarUnit unit) const {
  if (unit == CalendarUnit::year) return years_;
  const auto range = calendar_.rangeOfUnit(unit, containerOf(unit), date_);
  if (!range) return {};
  int low = range->first, high = range->second;
  // The wheel is cut short only where every larger field equals the limit's.
  const auto here = calendar_.components(kAllFields, date_);
  auto sameAbove = [&](Date limit) {
    if (yearRowOf(limit) != yearRowOf(date_)) return false;
    const auto there = calendar_.components(kAllFields, limit);
    for (CalendarUnit larger : {CalendarUnit::month, CalendarUnit::day, CalendarUnit::hour}) {
      if (larger == unit) return true;
      if (there.value(larger) != here.value(larger)) return false;
    }
    return true;
  };
  if (sameAbove(lowerLimit())) low = std::max(low, calendar_.component(unit, lowerLimit()));
  if (sameAbove(upperLimit())) high = std::min(high, calendar_.component(unit, upperLimit()));
  std::vector<Row> rows;
  for (int v = low; v <= high; ++v) rows.push_back({v, Date()});
  return rows;
}

std::vector<std::vector<DatePicker::Row>> DatePicker::wheelRows() const {
  std::vector<std::vector<Row>> rows;
  for (CalendarUnit unit : wheelUnits()) rows.push_back(rowsFor(unit));
  return rows;
}

void DatePicker::rebuild(bool animated) {
  const auto units = wheelUnits();
  std::vector<std::vector<Row>> next = wheelRows();
  const bool sameWheels = next.size() == rows_.size();
  std::vector<bool> changed(next.size(), true);
  if (sameWheels) {
    for (size_t c = 0; c < next.size(); ++c) changed[c] = next[c] != rows_[c];
  }
  rows_ = std::move(next);
  if (!sameWheels) {
    picker_->reloadAllComponents();
  } else {
    for (size_t c = 0; c < rows_.size(); ++c) {
      if (changed[c]) picker_->reloadComponent(static_cast<int>(c));
    }
  }
  const auto fields = calendar_.components(kAllFields, date_);
  for (size_t c = 0; c < units.size(); ++c) {
    int row = 0;
    if (units[c] == CalendarUnit::year) {
      row = yearRowOf(date_);
    } else {
      const int value = fields.value(units[c]).value_or(0);
      auto it = std::find_if(rows_[c].begin(), rows_[c].end(), [value](const Row& r) { return r.value == value; });
      row = it == rows_[c].end() ? 0 : static_cast<int>(it - rows_[c].begin());
    }
    auto wheel = picker_->wheelOfComponent(static_cast<int>(c));
    // A wheel still under a finger or moving reports where it stops; leave it alone until then.
    if (wheel && (wheel->isDragging() || wheel->isDecelerating())) continue;
    if (picker_->selectedRowInComponent(static_cast<int>(c)) != row || changed[c]) {
      picker_->selectRow(row, static_cast<int>(c), animated);
    }
  }
}

std::string DatePicker::titleFor(int row, int component) const {
  if (component < 0 || component >= static_cast<int>(rows_.size())) return {};
  const auto& rows = rows_[component];
  if (row < 0 || row >= static_cast<int>(rows.size())) return {};
  if (wheelUnits()[component] == CalendarUnit::year) return std::to_string(rows[row].value);
  return twoDigits(rows[row].value);
}

void DatePicker::wheelCameToRest(int row, int component) {
  if (component < 0 || component >= static_cast<int>(rows_.size())) return;
  if (row < 0 || row >= static_cast<int>(rows_[component].size())) return;
  const CalendarUnit unit = wheelUnits()[component];
  auto fields = calendar_.components(kAllFields, date_);
  if (unit == CalendarUnit::year) {
    const auto year = calendar_.components(CalendarUnit::era | CalendarUnit::year, rows_[component][row].start);
    fields.era = year.era;
    fields.year = year.year;
  } else {
    fields.setValue(unit, rows_[component][row].value);
  }
  // A day the new month lacks becomes its last day rather than spilling into the next month.
  auto firstOfMonth = fields;
  firstOfMonth.day = 1;
  firstOfMonth.hour = 12;
  if (auto first = calendar_.dateFromComponents(firstOfMonth)) {
    if (auto days = calendar_.rangeOfUnit(CalendarUnit::day, CalendarUnit::month, *first)) {
      fields.day = std::min(fields.day.value_or(1), days->second);
    }
  }
  const Date previous = date_;
  if (auto date = calendar_.dateFromComponents(fields)) date_ = clamped(*date);
  rebuild(true);
  if (date_ != previous) sendActionsForControlEvents(ControlEventValueChanged);
}

// Layout ---

void DatePicker::layoutSubviews() {
  Control::layoutSubviews();
  picker_->setFrame(bounds());
}

Size DatePicker::sizeThatFits(Size size) const { return {size.width, PickerView::kDefaultHeight}; }

}  // namespace ui
