#pragma once
// The economic calendar page, a page of the Community tab: a month card with the today and
// week/month buttons over the calendar, the filter bar, and the chosen day's releases. On today's
// list the last release already out carries the present-time bar and is scrolled into view. A
// downward drag at the list's top unfolds the month; an upward one folds it. Each list request is
// tagged with its day and filter, so an answer that is no longer current is dropped. Its host keeps
// it as a child page; main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "CATEGORY/OVDateFormatter.h"
#include "Foundation/Date.h"
#include "Foundation/NotificationCenter.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCListModel.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/CalendarView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OVApplicationFCFilterHeader;

class OVApplicationFCViewController : public OVOneSectionRowList<OVApplicationCommonPagerChildViewController>,
                                      public ui::CalendarViewDataSource,
                                      public ui::CalendarViewDelegate,
                                      public ui::GestureRecognizerDelegate {
 public:
  static constexpr std::int64_t kPageSize = 100000;
  static constexpr double kEstimatedRowHeight = 108;
  static constexpr double kSkeletonRowHeight = 94;

  ~OVApplicationFCViewController() override;
  void viewDidLoad() override;
  // Keeps the list's last rows, and the marked one, clear of the tab bar that covers its foot.
  void viewDidLayoutSubviews() override;

  // The one way the chosen day changes after loading.
  void setSelectDate(foundation::Date date);
  void p_requestFinancialList();
  // The chosen day's bounds in milliseconds: its first instant, and 23:59:59.000.
  double beginOfDay(foundation::Date date) const;
  double endOdDay(foundation::Date date) const;
  void p_setupTitleWithDate(foundation::Date date);
  void p_reloadFilter(const foundation::Notification& notification);
  void p_reloadAfterHandleAlert(const foundation::Notification& notification);
  // The calendar's scope changed.
  void observeValueForKeyPath(ui::CalendarScope oldScope, ui::CalendarScope newScope);
  std::shared_ptr<OVApplicationFCListModel> p_releaseAt(int64_t row) const;

  // Calendar ---
  int64_t calendarNumberOfEventsForDate(ui::CalendarView&, foundation::Date) override { return 1; }
  void calendarDidSelectDate(ui::CalendarView&, foundation::Date date, ui::CalendarMonthPosition position) override;
  void calendarCurrentPageDidChange(ui::CalendarView& calendar) override;
  void calendarBoundingRectWillChange(ui::CalendarView& calendar, const ui::Rect& bounds, bool animated) override;
  // Scope gesture ---
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;

  foundation::Date selectDate;
  bool isToday = true;
  std::optional<std::string> countryCategoryCode, levelCategoryCode;
  OVDateFormatter dateFormatter{"yyyy/MM/dd"};
  ui::ViewPtr header;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Button> dropButton;
  std::shared_ptr<ui::Button> todayButton;
  std::shared_ptr<ui::CalendarView> calendar;
  std::shared_ptr<ui::PanGestureRecognizer> scopeGesture;
  std::shared_ptr<OVApplicationFCFilterHeader> filterHeader;

 private:
  void p_setupHeader();
  void p_setupCalendar();
  void p_setupFilterHeader();
  void p_setupTableView();
  void p_setupGesture();
  // Marks the last past release before the first coming one on today's list.
  void p_markPresentTime();
  void p_startAtAWholeRow();
  void p_keepClearOfTabBar();
  std::uint64_t generation_ = 0;
  std::uint64_t scopeObserver_ = 0;
  foundation::NotificationCenter::Token alertObserver_, filterObserver_;
};
