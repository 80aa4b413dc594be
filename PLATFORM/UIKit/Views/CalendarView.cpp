#include "UIKit/Views/CalendarView.h"

#include "Foundation/DateFormatter.h"
#include "Foundation/TimeZone.h"
#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

using foundation::CalendarUnit;
using foundation::Date;

// Pages only on a mostly sideways drag, so an up or down drag stays the owner's.
class SidewaysPan : public PanGestureRecognizer {
 public:
  using PanGestureRecognizer::PanGestureRecognizer;

 protected:
  bool shouldBeginWithTranslation(Point t) const override { return std::abs(t.x) > std::abs(t.y); }
};

constexpr int kMonthCells = 42;

}  // namespace

std::shared_ptr<CalendarView> CalendarView::create() {
  auto view = std::make_shared<CalendarView>();
  view->build();
  return view;
}

CalendarView::CalendarView() { page_ = firstOfWeek(Date::now()); }

void CalendarView::build() {
  setClipsToBounds(true);
  for (int i = 0; i < 7; ++i) {
    auto label = std::make_shared<Label>();
    label->setTextAlignment(TextAlignment::Center);
    addSubview(label);
    weekdayLabels_.push_back(label);
  }
  for (int i = 0; i < kMonthCells; ++i) {
    auto label = std::make_shared<Label>();
    label->setTextAlignment(TextAlignment::Center);
    label->setUserInteractionEnabled(false);
    addSubview(label);
    dayLabels_.push_back(label);
  }
  setLocaleIdentifier("en_US");
  auto tap = std::make_shared<TapGestureRecognizer>([this](GestureRecognizer& g) { handleTap(g); });
  addGestureRecognizer(tap);
  pagingPan_ = std::make_shared<SidewaysPan>([this](GestureRecognizer& g) {
    handlePagingPan(static_cast<PanGestureRecognizer&>(g));
  });
  addGestureRecognizer(pagingPan_);
  reloadData();
}

// Dates ---

Date CalendarView::startOfDay(Date d) const { return calendar_.startOfDayForDate(d); }

Date CalendarView::addDays(Date d, int days) const {
  return startOfDay(calendar_.dateByAddingUnit(CalendarUnit::day, days, d).value_or(d));
}

Date CalendarView::firstOfMonth(Date d) const {
  const int day = calendar_.component(CalendarUnit::day, d);
  return addDays(startOfDay(d), 1 - day);
}

Date CalendarView::firstOfWeek(Date d) const {
  const int weekday = calendar_.component(CalendarUnit::weekday, d);
  const int back = (weekday - calendar_.firstWeekday() + 7) % 7;
  return addDays(startOfDay(d), -back);
}

bool CalendarView::sameDay(Date a, Date b) const { return startOfDay(a) == startOfDay(b); }

Date CalendarView::monthOfPage() const {
  if (scope_ == CalendarScope::Month) return page_;
  const Date weekEnd = addDays(page_, 6);
  if (selected_ && *selected_ >= page_ && *selected_ <= weekEnd) return firstOfMonth(*selected_);
  return firstOfMonth(page_);
}

int CalendarView::rowsOfMonth(Date d) const {
  const Date first = firstOfMonth(d);
  const int lead = int(std::lround(firstOfWeek(first).timeIntervalSince(first) / -86400.0));
  const auto range = calendar_.rangeOfUnit(CalendarUnit::day, CalendarUnit::month, first);
  const int days = range ? range->second - range->first + 1 : 30;
  return (lead + days + 6) / 7;
}

std::vector<std::optional<Date>> CalendarView::gridDays(bool month) const {
  std::vector<std::optional<Date>> days;
  if (!month) {
    for (int i = 0; i < 7; ++i) days.push_back(addDays(page_, i));
    return days;
  }
  const Date first = progress_ ? transitionMonth_ : monthOfPage();
  const int wantMonth = calendar_.component(CalendarUnit::month, first);
  Date d = firstOfWeek(first);
  for (int i = 0; i < rowsOfMonth(first) * 7; ++i, d = addDays(d, 1)) {
    if (calendar_.component(CalendarUnit::month, d) == wantMonth) days.push_back(d);
    else days.push_back(std::nullopt);
  }
  return days;
}

std::vector<std::optional<Date>> CalendarView::visibleDays() const { return gridDays(scope_ == CalendarScope::Month); }

int CalendarView::numberOfRows() const { return scope_ == CalendarScope::Month ? rowsOfMonth(monthOfPage()) : 1; }

int CalendarView::focusRow() const {
  const auto days = gridDays(true);
  const Date focus = selected_.value_or(Date::now());
  for (std::size_t i = 0; i < days.size(); ++i)
    if (days[i] && sameDay(*days[i], focus)) return int(i / 7);
  if (scope_ == CalendarScope::Week)
    for (std::size_t i = 0; i < days.size(); ++i)
      if (days[i] && *days[i] >= page_) return int(i / 7);
  return 0;
}

CalendarMonthPosition CalendarView::monthPositionForDate(Date date) const {
  if (scope_ == CalendarScope::Week) return CalendarMonthPosition::Current;
  const Date month = monthOfPage();
  if (date < month) return CalendarMonthPosition::Previous;
  const int m = calendar_.component(CalendarUnit::month, month), y = calendar_.component(CalendarUnit::year, month);
  const int dm = calendar_.component(CalendarUnit::month, date), dy = calendar_.component(CalendarUnit::year, date);
  return (dm == m && dy == y) ? CalendarMonthPosition::Current : CalendarMonthPosition::Next;
}

// Scope ---

double CalendarView::heightForScope(CalendarScope scope) const {
  const int rows = scope == CalendarScope::Month ? rowsOfMonth(monthOfPage()) : 1;
  return kWeekdayHeight + rows * kRowHeight;
}

uint64_t CalendarView::addScopeObserver(ScopeObserver observer) {
  observers_.push_back({nextObserver_, std::move(observer)});
  return nextObserver_++;
}

void CalendarView::removeScopeObserver(uint64_t id) {
  std::erase_if(observers_, [id](const Observer& o) { return o.id == id; });
}

void CalendarView::setScopeValue(CalendarScope scope) {
  if (scope == scope_) return;
  const CalendarScope old = scope_;
  const Date pageBefore = page_;
  // A week unfolds into its month; a month folds to the selected day's week when it shows it.
  if (scope == CalendarScope::Month) page_ = monthOfPage();
  else {
    const auto days = gridDays(true);
    const bool selectedShown =
        selected_ && std::any_of(days.begin(), days.end(), [&](const auto& d) { return d && sameDay(*d, *selected_); });
    page_ = firstOfWeek(selectedShown ? *selected_ : page_);
  }
  scope_ = scope;
  rebuildCells();
  const auto observers = observers_;
  for (const auto& o : observers) o.fn(old, scope);
  if (page_ != pageBefore)
    if (auto d = delegate_.lock()) d->calendarCurrentPageDidChange(*this);
}

void CalendarView::setScope(CalendarScope scope, bool animated) {
  if (scope == scope_ && !progress_) return;
  progress_.reset();
  setScopeValue(scope);
  notifyBounds(animated);
}

void CalendarView::handleScopeGesture(GestureRecognizer& recognizer) {
  auto* pan = dynamic_cast<PanGestureRecognizer*>(&recognizer);
  if (!pan) return;
  const double weekH = kWeekdayHeight + kRowHeight;
  switch (pan->state()) {
    case GestureRecognizerState::Began:
      panStartScope_ = scope_;
      transitionMonth_ = monthOfPage();
      progress_ = scope_ == CalendarScope::Week ? 0 : 1;
      panStartHeight_ = heightForScope(scope_);
      panFocusRow_ = focusRow();
      rebuildCells();
      break;
    case GestureRecognizerState::Changed: {
      if (!progress_) return;
      const double monthH = kWeekdayHeight + rowsOfMonth(transitionMonth_) * kRowHeight;
      const double h = std::clamp(panStartHeight_ + pan->translationInView(nullptr).y, weekH, monthH);
      progress_ = (h - weekH) / (monthH - weekH);
      // The grid stays the same during the pan; only its rows move.
      setNeedsLayout();
      setNeedsDisplay();
      if (auto d = delegate_.lock()) d->calendarBoundingRectWillChange(*this, {0, 0, bounds().width(), h}, false);
      break;
    }
    case GestureRecognizerState::Ended:
    case GestureRecognizerState::Cancelled: {
      if (!progress_) return;
      const double v = pan->velocityInView(nullptr).y;
      const bool toMonth = pan->state() == GestureRecognizerState::Cancelled ? panStartScope_ == CalendarScope::Month
                           : std::abs(v) > kScopeSpeed                       ? v > 0
                                                                             : *progress_ >= 0.5;
      progress_.reset();
      const CalendarScope target = toMonth ? CalendarScope::Month : CalendarScope::Week;
      if (target != scope_) setScopeValue(target);
      else rebuildCells();
      notifyBounds(true);
      break;
    }
    default:
      break;
  }
}

void CalendarView::notifyBounds(bool animated) {
  if (auto d = delegate_.lock())
    d->calendarBoundingRectWillChange(*this, {0, 0, bounds().width(), heightForScope(scope_)}, animated);
}

// Days and pages ---

void CalendarView::selectDate(Date date, bool scrollToDate) {
  selected_ = startOfDay(date);
  if (scrollToDate) setCurrentPage(date, false);
  else rebuildCells();
}

void CalendarView::setCurrentPage(Date date, bool) {
  const Date before = page_;
  const double heightBefore = heightForScope(scope_);
  page_ = scope_ == CalendarScope::Month ? firstOfMonth(date) : firstOfWeek(date);
  rebuildCells();
  if (page_ == before) return;
  if (auto d = delegate_.lock()) d->calendarCurrentPageDidChange(*this);
  if (heightForScope(scope_) != heightBefore) notifyBounds(true);
}

void CalendarView::pageBy(int delta) {
  if (scope_ == CalendarScope::Month)
    setCurrentPage(calendar_.dateByAddingUnit(CalendarUnit::month, delta, page_).value_or(page_));
  else setCurrentPage(addDays(page_, 7 * delta));
}

double CalendarView::rowOffset() const {
  if (!progress_) return 0;
  return -(1 - *progress_) * panFocusRow_ * kRowHeight;
}

std::optional<Date> CalendarView::dateAtPoint(Point point) const {
  const double w = bounds().width() / 7;
  if (w <= 0 || point.y < kWeekdayHeight) return std::nullopt;
  const int col = std::clamp(int(point.x / w), 0, 6);
  const int row = int((point.y - kWeekdayHeight - rowOffset()) / kRowHeight);
  const auto days = progress_ ? gridDays(true) : visibleDays();
  const std::size_t i = std::size_t(row) * 7 + std::size_t(col);
  if (row < 0 || i >= days.size()) return std::nullopt;
  return days[i];
}

std::optional<Rect> CalendarView::frameForDate(Date date) const {
  for (std::size_t i = 0; i < cellDays_.size(); ++i)
    if (cellDays_[i] && sameDay(*cellDays_[i], date)) return dayLabels_[i]->frame();
  return std::nullopt;
}

void CalendarView::handleTap(GestureRecognizer& tap) {
  const auto day = dateAtPoint(tap.locationInView(this));
  if (!day) return;
  const auto position = monthPositionForDate(*day);
  selected_ = *day;
  rebuildCells();
  if (auto d = delegate_.lock()) d->calendarDidSelectDate(*this, *day, position);
}

void CalendarView::handlePagingPan(PanGestureRecognizer& pan) {
  if (pan.state() != GestureRecognizerState::Ended || progress_) return;
  const double dx = pan.translationInView(this).x, vx = pan.velocityInView(this).x;
  if (std::abs(dx) < kPageDistance && std::abs(vx) < kPageSpeed) return;
  pageBy(dx < 0 ? 1 : -1);
}

// Appearance and drawing ---

void CalendarView::setLocaleIdentifier(const std::string& locale) {
  foundation::DateFormatter f("EEE");
  f.setLocaleIdentifier(locale);
  f.setTimeZone(foundation::TimeZone::utc());
  weekdaySymbols_.clear();
  // 4 January 1970 was a Sunday; the weekday row starts at the calendar's first weekday.
  for (int i = 0; i < 7; ++i) {
    const int weekday = (calendar_.firstWeekday() - 1 + i) % 7;
    weekdaySymbols_.push_back(f.stringFromDate(Date((3 + weekday) * 86400.0 + 43200)));
  }
  for (int i = 0; i < 7; ++i) weekdayLabels_[std::size_t(i)]->setText(weekdaySymbols_[std::size_t(i)]);
}

void CalendarView::reloadData() {
  for (auto& l : weekdayLabels_) {
    l->setFont(appearance_.weekdayFont);
    l->setTextColor(appearance_.weekdayTextColor);
  }
  rebuildCells();
}

void CalendarView::rebuildCells() {
  cellDays_ = progress_ ? gridDays(true) : visibleDays();
  const Date today = Date::now();
  for (std::size_t i = 0; i < dayLabels_.size(); ++i) {
    auto& label = *dayLabels_[i];
    const bool shown = i < cellDays_.size() && cellDays_[i];
    label.setHidden(!shown);
    if (!shown) continue;
    const Date d = *cellDays_[i];
    label.setText(std::to_string(calendar_.component(CalendarUnit::day, d)));
    label.setFont(appearance_.titleFont);
    const bool isSelected = selected_ && sameDay(*selected_, d);
    label.setTextColor(isSelected             ? appearance_.titleSelectionColor
                       : sameDay(d, today) ? appearance_.titleTodayColor
                                           : appearance_.titleDefaultColor);
  }
  setNeedsLayout();
  setNeedsDisplay();
}

void CalendarView::layoutSubviews() {
  View::layoutSubviews();
  const double w = bounds().width() / 7;
  for (std::size_t i = 0; i < weekdayLabels_.size(); ++i)
    weekdayLabels_[i]->setFrame({double(i) * w, 0, w, kWeekdayHeight});
  const double offset = rowOffset();
  for (std::size_t i = 0; i < dayLabels_.size(); ++i) {
    const double row = double(i / 7), col = double(i % 7);
    dayLabels_[i]->setFrame({col * w, kWeekdayHeight + offset + row * kRowHeight + (kRowHeight - kCircleDiameter) / 2, w,
                             kCircleDiameter});
  }
  setNeedsDisplay();
}

void CalendarView::draw(Canvas& canvas, const Rect&) {
  auto source = dataSource_.lock();
  const Date today = Date::now();
  for (std::size_t i = 0; i < cellDays_.size() && i < dayLabels_.size(); ++i) {
    if (!cellDays_[i]) continue;
    const Date d = *cellDays_[i];
    const Rect cell = dayLabels_[i]->frame();
    const Rect circle{cell.midX() - kCircleDiameter / 2, cell.minY(), kCircleDiameter, kCircleDiameter};
    const bool isSelected = selected_ && sameDay(*selected_, d);
    if (isSelected || sameDay(d, today)) {
      canvas.setFillColor(isSelected ? appearance_.selectionColor : appearance_.todayColor);
      canvas.fill(Path::ellipse(circle));
    }
    const int64_t events = source ? source->calendarNumberOfEventsForDate(*this, d) : 0;
    if (events <= 0) continue;
    canvas.setFillColor(isSelected ? appearance_.eventSelectionColor : appearance_.eventDefaultColor);
    const double y = circle.maxY() + 2 + appearance_.eventOffset.y;
    canvas.fill(Path::ellipse(
        {circle.midX() - kDotDiameter / 2 + appearance_.eventOffset.x, y, kDotDiameter, kDotDiameter}));
  }
}

}  // namespace ui
