#pragma once
// A calendar of days in a week strip or a whole month: a row of weekday names over rows of day
// numbers, a circle on the selected day and on today, event dots under days, paging by week or
// month with a sideways swipe, day selection by tap, and an interactive week/month switch that
// the owner drives from its own pan recogniser (handleScopeGesture). It asks its delegate for the
// height each scope needs (boundingRectWillChange) rather than sizing itself. Days of the
// neighbouring months are not drawn in month scope. Held by shared_ptr; main thread only.

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class CalendarView;
class GestureRecognizer;
class PanGestureRecognizer;

enum class CalendarScope { Month, Week };
// Where a day lies relative to the page shown.
enum class CalendarMonthPosition { Previous, Current, Next };

class CalendarViewDataSource {
 public:
  virtual ~CalendarViewDataSource() = default;
  virtual int64_t calendarNumberOfEventsForDate(CalendarView&, foundation::Date) { return 0; }
};

class CalendarViewDelegate {
 public:
  virtual ~CalendarViewDelegate() = default;
  virtual void calendarDidSelectDate(CalendarView&, foundation::Date, CalendarMonthPosition) {}
  virtual void calendarCurrentPageDidChange(CalendarView&) {}
  // The height the calendar needs now (a scope switch, a step of the scope pan, a month of
  // another number of weeks); the owner resizes it.
  virtual void calendarBoundingRectWillChange(CalendarView&, const Rect&, bool /*animated*/) {}
};

struct CalendarAppearance {
  Color weekdayTextColor = Color::white(0.5);
  Font weekdayFont = Font::systemFont(12);
  Color titleDefaultColor = Color::black();
  Font titleFont = Font::systemFont(13);
  Color selectionColor = Color::rgba(0, 0.48, 1);
  Color titleSelectionColor = Color::whiteColor();
  Color todayColor = Color::rgba(1, 0.23, 0.19);
  Color titleTodayColor = Color::whiteColor();
  Color eventDefaultColor = Color::white(0.5);
  Color eventSelectionColor = Color::whiteColor();
  // Moves the event dots from their default place (just under the day circle).
  Point eventOffset;
};

class CalendarView : public View {
 public:
  static constexpr double kWeekdayHeight = 30;
  static constexpr double kRowHeight = 40;
  static constexpr double kCircleDiameter = 32;
  static constexpr double kDotDiameter = 4;
  // A sideways swipe pages once it has gone this far, or faster than kPageSpeed.
  static constexpr double kPageDistance = 50;
  static constexpr double kPageSpeed = 300;
  // A scope pan lifted faster than this goes the way it moved, else to the nearer scope.
  static constexpr double kScopeSpeed = 100;

  // Today's week, nothing selected.
  static std::shared_ptr<CalendarView> create();
  CalendarView();
  CalendarView(const CalendarView&) = delete;
  CalendarView& operator=(const CalendarView&) = delete;

  // Owner ---
  void setDataSource(std::weak_ptr<CalendarViewDataSource> d) { dataSource_ = std::move(d); }
  void setDelegate(std::weak_ptr<CalendarViewDelegate> d) { delegate_ = std::move(d); }
  CalendarAppearance& appearance() { return appearance_; }
  // Applies appearance changes.
  void reloadData();
  // Weekday names in this locale ("en_US", "zh-Hans", ...).
  void setLocaleIdentifier(const std::string& locale);
  const std::vector<std::string>& weekdaySymbols() const { return weekdaySymbols_; }

  // Scope ---
  CalendarScope scope() const { return scope_; }
  void setScope(CalendarScope scope, bool animated = false);
  // Called with the old and the new scope on every change, in the order added.
  using ScopeObserver = std::function<void(CalendarScope, CalendarScope)>;
  uint64_t addScopeObserver(ScopeObserver observer);
  void removeScopeObserver(uint64_t id);
  // The height the calendar asks for in that scope (for the page shown).
  double heightForScope(CalendarScope scope) const;
  // The target of the owner's scope pan: the height follows the finger between the two scopes,
  // and the lift settles on the scope the pan headed for.
  void handleScopeGesture(GestureRecognizer& pan);
  // Between 0 (week) and 1 (month) while a scope pan is under way; none otherwise.
  std::optional<double> transitionProgress() const { return progress_; }

  // Days and pages ---
  // The day selected, if any (its first instant).
  std::optional<foundation::Date> selectedDate() const { return selected_; }
  // Selects the day `date` falls on; with `scrollToDate` the page that holds it comes into view.
  void selectDate(foundation::Date date, bool scrollToDate = true);
  // The first day of the week or month shown.
  foundation::Date currentPage() const { return page_; }
  void setCurrentPage(foundation::Date date, bool animated = false);
  // The page after or before the current one.
  void pageBy(int delta);
  // The day drawn under `point` (own coordinates); none over the weekday row or a blank.
  std::optional<foundation::Date> dateAtPoint(Point point) const;
  CalendarMonthPosition monthPositionForDate(foundation::Date date) const;
  // The days of the page shown, row by row; blanks (neighbouring months in month scope) are none.
  std::vector<std::optional<foundation::Date>> visibleDays() const;
  int numberOfRows() const;
  // The frame of a day's cell in own coordinates, when it is drawn.
  std::optional<Rect> frameForDate(foundation::Date date) const;

  void layoutSubviews() override;
  void draw(Canvas& canvas, const Rect& rect) override;

 private:
  void build();
  foundation::Date startOfDay(foundation::Date d) const;
  foundation::Date firstOfMonth(foundation::Date d) const;
  foundation::Date firstOfWeek(foundation::Date d) const;
  foundation::Date addDays(foundation::Date d, int days) const;
  bool sameDay(foundation::Date a, foundation::Date b) const;
  // The month the page belongs to (in week scope: the month of the selected day when shown, else
  // of the week's first day).
  foundation::Date monthOfPage() const;
  // Rows of the month containing `d`.
  int rowsOfMonth(foundation::Date d) const;
  // The row of the page's month that holds the focused day (selected, else today, else row 0).
  int focusRow() const;
  // Days of the grid being drawn: the page's week, or the whole month (also while panning).
  std::vector<std::optional<foundation::Date>> gridDays(bool month) const;
  double rowOffset() const;
  void rebuildCells();
  void notifyBounds(bool animated);
  void setScopeValue(CalendarScope scope);
  void handlePagingPan(PanGestureRecognizer& pan);
  void handleTap(GestureRecognizer& tap);

  std::weak_ptr<CalendarViewDataSource> dataSource_;
  std::weak_ptr<CalendarViewDelegate> delegate_;
  CalendarAppearance appearance_;
  foundation::Calendar calendar_;
  std::vector<std::string> weekdaySymbols_;
  CalendarScope scope_ = CalendarScope::Week;
  std::optional<double> progress_;
  double panStartHeight_ = 0;
  foundation::Date transitionMonth_;
  int panFocusRow_ = 0;
  CalendarScope panStartScope_ = CalendarScope::Week;
  std::optional<foundation::Date> selected_;
  foundation::Date page_;
  std::vector<std::shared_ptr<Label>> weekdayLabels_;
  std::vector<std::shared_ptr<Label>> dayLabels_;
  std::vector<std::optional<foundation::Date>> cellDays_;
  struct Observer {
    uint64_t id;
    ScopeObserver fn;
  };
  std::vector<Observer> observers_;
  uint64_t nextObserver_ = 1;
  std::shared_ptr<PanGestureRecognizer> pagingPan_;
};

}  // namespace ui
