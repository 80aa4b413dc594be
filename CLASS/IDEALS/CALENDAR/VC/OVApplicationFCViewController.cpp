#include "IDEALS/CALENDAR/VC/OVApplicationFCViewController.h"
#include "CATEGORY/NSDate+Display.h"

#include "CATEGORY/NSDate+Helper.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/Calendar.h"
#include "Foundation/WeakSelf.h"
#include "IDEALS/CALENDAR/API/OVApplicationFCNetService.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCNotifications.h"
#include "IDEALS/CALENDAR/VC/OVApplicationFCOpen.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCFilterHeader.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCListCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/TabBar.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cmath>

namespace {

using A = ui::LayoutAttribute;
constexpr double kCardTop = 15, kCardHeight = 50, kCalendarTop = 65, kCalendarBottom = 8, kCalendarSide = 20;

// The arrow opens the week into the month and folds it back: it says which it will do.
void nameDropButton(ui::Button& drop) {
  drop.setAccessibilityLabel(OVLocalizedString(drop.isSelected() ? "Message_Fold" : "Message_Unfold"));
}

ui::Color headerGrey() { return colorWithHexStringOrClear("F6F6F6"); }

std::string millisecondsText(double ms) { return std::to_string(std::int64_t(std::llround(ms))); }

}  // namespace

OVApplicationFCViewController::~OVApplicationFCViewController() {
  if (calendar) calendar->removeScopeObserver(scopeObserver_);
}

void OVApplicationFCViewController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  selectDate = dateNow();
  isToday = true;
  pageNo = 1;
  p_setupHeader();
  p_setupCalendar();
  p_setupFilterHeader();
  p_setupTableView();
  p_setupGesture();
  auto weak = foundation::weakSelf(this);
  auto& center = foundation::NotificationCenter::defaultCenter();
  alertObserver_ = center.addObserver(kFinancialCalendarUpdateNotification, [weak](const foundation::Notification& n) {
    if (auto self = weak.lock()) self->p_reloadAfterHandleAlert(n);
  });
  filterObserver_ =
      center.addObserver(kFinancialCalendarUpdateFilterNotification, [weak](const foundation::Notification& n) {
        if (auto self = weak.lock()) self->p_reloadFilter(n);
      });
}

void OVApplicationFCViewController::viewDidLayoutSubviews() {
  OVApplicationCommonPagerChildViewController::viewDidLayoutSubviews();
  p_keepClearOfTabBar();
}

void OVApplicationFCViewController::p_keepClearOfTabBar() {
  auto table = tableView();
  auto* tabs = tabBarController();
  double overlap = 0;
  if (table && tabs && tabs->tabBar() && !tabs->tabBar()->isHidden() && table->window()) {
    const ui::Rect list = table->convertRectTo(table->bounds(), nullptr);
    const ui::Rect bar = tabs->tabBar()->convertRectTo(tabs->tabBar()->bounds(), nullptr);
    overlap = std::clamp(list.maxY() - bar.minY(), 0.0, list.height());
  }
  if (!table) return;
  ui::EdgeInsets inset = table->contentInset();
  if (inset.bottom == overlap) return;
  inset.bottom = overlap;
  table->setContentInset(inset);
}

// Building ---

void OVApplicationFCViewController::p_setupHeader() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  const double W = OVBasePopup::shorterScreenSide();
  header = std::make_shared<ui::View>();
  header->setBackgroundColor(headerGrey());
  root->addSubview(header);
  ui::makeConstraints(*header, [&](ui::ConstraintMaker& m) { m.top().left().right().equalTo(root); });

  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(theme.backgroundColor);
  header->addSubview(card);
  ui::makeConstraints(*card, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(header).offset(kCardTop);
    m.left().right().equalTo(header);
    m.height().equalTo(kCardHeight);
  });
  mx_addRoundedCorners(*card, ui::CornerTopLeft | ui::CornerTopRight, {16, 16}, {0, 0, W, kCardHeight});
  auto below = std::make_shared<ui::View>();
  below->setBackgroundColor(theme.backgroundColor);
  header->addSubview(below);
  ui::makeConstraints(*below, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(card, A::Bottom));
    m.left().right().bottom().equalTo(header);
  });

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::boldSystemFont(16));
  titleLabel->setTextColor(theme.titleColor);
  card->addSubview(titleLabel);
  p_setupTitleWithDate(selectDate);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(card).offset(20);
    m.centerY().equalTo(card);
  });

  auto weak = foundation::weakSelf(this);
  dropButton = std::make_shared<ui::Button>();
  dropButton->setImage(ui::Image::named("icon_calendar_arrow_down"));
  dropButton->setImage(ui::Image::named("icon_calendar_arrow_up"), ui::ControlStateSelected);
  nameDropButton(*dropButton);
  ov_addEvent(*dropButton, ui::ControlEventTouchUpInside, [weak](ui::Button& b) {
    auto self = weak.lock();
    if (!self) return;
    b.setSelected(!b.isSelected());
    nameDropButton(b);
    self->calendar->setScope(b.isSelected() ? ui::CalendarScope::Month : ui::CalendarScope::Week, true);
  });
  card->addSubview(dropButton);
  ui::makeConstraints(*dropButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{34, 34});
    m.right().equalTo(card).offset(-10);
    m.centerY().equalTo(card);
  });

  todayButton = ov_buttonInitWithTitle(OVLocalizedString("Calendar_Today"), theme.titleColor,
                                       ui::Font::systemFont(14, ui::FontWeight::Medium), [weak](ui::Button&) {
                                         auto self = weak.lock();
                                         if (!self) return;
                                         self->calendar->selectDate(dateNow(), true);
                                         self->setSelectDate(dateNow());
                                       });
  todayButton->setImage(mx_imageTintedWithColor(ui::Image::named("icon_calendar_back"), theme.mainColor));
  todayButton->setHidden(true);
  card->addSubview(todayButton);
  ui::makeConstraints(*todayButton, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(dropButton, A::Left)).offset(-12);
    m.centerY().equalTo(card);
  });
  header->layoutIfNeeded();
  mx_horizontalCenterImageAndTitle(*todayButton);
}

void OVApplicationFCViewController::p_setupCalendar() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = std::static_pointer_cast<OVApplicationFCViewController>(shared_from_this());
  calendar = ui::CalendarView::create();
  calendar->setBackgroundColor(headerGrey());
  calendar->setCornerRadius(6);
  calendar->setLocaleIdentifier(OVLocalized::sharedInstance().currentLanguage().value_or("en"));
  calendar->setDataSource(std::static_pointer_cast<ui::CalendarViewDataSource>(self));
  calendar->setDelegate(std::static_pointer_cast<ui::CalendarViewDelegate>(self));
  auto& look = calendar->appearance();
  look.weekdayTextColor = theme.subTitleColor_new_lighter;
  look.weekdayFont = ui::Font::systemFont(12, ui::FontWeight::Medium);
  look.titleDefaultColor = theme.titleColor_new;
  look.titleFont = OVCommon::numberFontWithFontName("Roboto-Medium", 13);
  look.selectionColor = theme.mainColor;
  look.titleSelectionColor = theme.titleColor_new;
  look.todayColor = theme.backgroundColor_new;
  look.titleTodayColor = theme.titleColor;
  // Every day carries the one event mark, so it tells nothing but the chosen day: elsewhere it is
  // not drawn, rather than a faint pale dot on the grey grid.
  look.eventDefaultColor = ui::Color::clear();
  look.eventSelectionColor = theme.titleColor;
  look.eventOffset = {0, -8};
  calendar->reloadData();
  header->addSubview(calendar);
  ui::makeConstraints(*calendar, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(header).offset(kCalendarSide);
    m.right().equalTo(header).offset(-kCalendarSide);
    m.top().equalTo(header).offset(kCalendarTop);
    m.bottom().equalTo(header).offset(-kCalendarBottom);
    m.height().equalTo(300);
  });
}

void OVApplicationFCViewController::p_setupFilterHeader() {
  auto root = view();
  filterHeader = OVApplicationFCFilterHeader::init();
  root->addSubview(filterHeader);
  ui::makeConstraints(*filterHeader, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(root);
    m.top().equalTo(ui::anchor(header, A::Bottom));
    m.height().equalTo(OVApplicationFCFilterHeader::kHeight);
  });
}

void OVApplicationFCViewController::p_setupTableView() {
  auto root = view();
  auto table = tableView();
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(kEstimatedRowHeight);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setContentInset({11, 0, 0, 0});
  ov_registeAllWith(*table, {OVApplicationFCListCell::cellID()});

  // While empty the list shows rows shaped like a release: time, currency, stars, title and the
  // value figures, without the captions and the foot band.
  auto sample =
      ui::ReusableView::create<OVApplicationFCListCell>(ui::TableViewCellStyle::Default, OVApplicationFCListCell::cellID());
  auto shape = ui::skeletonRowShapeOf(*sample, {OVBasePopup::shorterScreenSide(), kSkeletonRowHeight});
  shape.rowHeight = kSkeletonRowHeight;
  std::vector<ui::Rect> kept;
  for (std::size_t i = 0; i < shape.blocks.size(); ++i) {
    if ((i >= 9 && i <= 14) || i == 17 || i == 18) continue;
    ui::Rect block = shape.blocks[i];
    if (i == 1) block = {block.minX(), block.minY(), std::max(0.0, block.width() - 8), block.height()};
    kept.push_back(block);
  }
  shape.blocks = kept;
  ui::setSkeletonRowShape(*table, shape);

  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(filterHeader, A::Bottom));
    m.left().right().bottom().equalTo(root);
  });
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->pageNo = 1;
    self->p_requestFinancialList();
  });
  ov_addPullInfinite(table, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->pageNo += 1;
    self->p_requestFinancialList();
  });
  ov_startPullDown(*table);
}

void OVApplicationFCViewController::p_setupGesture() {
  auto self = std::static_pointer_cast<OVApplicationFCViewController>(shared_from_this());
  std::weak_ptr<ui::CalendarView> weakCalendar = calendar;
  scopeGesture = std::make_shared<ui::PanGestureRecognizer>([weakCalendar](ui::GestureRecognizer& g) {
    if (auto c = weakCalendar.lock()) c->handleScopeGesture(g);
  });
  scopeGesture->setMinimumNumberOfTouches(1);
  scopeGesture->setMaximumNumberOfTouches(2);
  scopeGesture->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(self));
  view()->addGestureRecognizer(scopeGesture);
  tableView()->panGestureRecognizer()->requireGestureRecognizerToFail(scopeGesture);

  auto weak = foundation::weakSelf(this);
  scopeObserver_ = calendar->addScopeObserver([weak](ui::CalendarScope from, ui::CalendarScope to) {
    if (auto s = weak.lock()) s->observeValueForKeyPath(from, to);
  });
  calendar->setScope(ui::CalendarScope::Week);
  calendar->selectDate(selectDate, true);
  calendarBoundingRectWillChange(*calendar, {0, 0, 0, calendar->heightForScope(calendar->scope())}, false);
}

// Loading ---

double OVApplicationFCViewController::beginOfDay(foundation::Date date) const {
  return foundation::Calendar::currentCalendar().startOfDayForDate(date).secondsSince1970() * 1000;
}

double OVApplicationFCViewController::endOdDay(foundation::Date date) const {
  // The next day's first instant less one second: 23:59:59.000, also on days whose clocks jump.
  const auto cal = foundation::Calendar::currentCalendar();
  const auto start = cal.startOfDayForDate(date);
  const auto next = cal.dateByAddingUnit(foundation::CalendarUnit::day, 1, start.addingTimeInterval(43200));
  const auto nextStart = next ? cal.startOfDayForDate(*next) : start.addingTimeInterval(86400);
  return (nextStart.secondsSince1970() - 1) * 1000;
}

void OVApplicationFCViewController::p_requestFinancialList() {
  auto table = tableView();
  if (!table) return;
  const double begin = beginOfDay(selectDate), end = endOdDay(selectDate);
  if (dataSourceArray.empty()) showSkeleton();
  // Only the answer to the latest request (day, filter, page) may change the list.
  const std::uint64_t tag = ++generation_;
  auto weak = foundation::weakSelf(this);
  OVApplicationFCNetService::getFinancialCalendarListWithModelClass(
      OVModelClass::of<OVApplicationFCListModel>(), millisecondsText(end), millisecondsText(begin), countryCategoryCode,
      levelCategoryCode, std::int64_t(pageNo), kPageSize, [weak, tag](const OVResponse& response) {
        auto self = weak.lock();
        if (!self || tag != self->generation_) return;
        const auto retry = [weak] {
          if (auto again = weak.lock()) {
            again->pageNo = 1;
            again->p_requestFinancialList();
          }
        };
        // An empty day says why: nothing released that day, or nothing that passes the filter.
        const bool filtered = !self->countryCategoryCode.value_or("").empty() || !self->levelCategoryCode.value_or("").empty();
        auto empty = PageLoadConfig::emptyConfigWithTip(
            OVLocalizedString(filtered ? "Calendar_Empty_Filtered" : "Calendar_Empty_Day"));
        empty->buttonActionBlock = retry;
        self->handleResponseResult(response, nullptr, empty, PageLoadConfig::failedConfig(retry));
        if (response.responseCode == 500 && self->dataSourceArray.empty()) {
          ov_dismissPageLoadingView(self->tableView());
          ov_displayPageLoading(self->tableView(), PageLoadConfig::netErrorConfig(retry));
        }
        if (response.responseCode == 200) self->p_markPresentTime();
      });
}

void OVApplicationFCViewController::p_markPresentTime() {
  if (!isToday || dataSourceArray.empty()) return;
  const auto now = dateNow();
  int64_t mark = -1;
  for (std::size_t i = 0; i + 1 < dataSourceArray.size(); ++i) {
    auto release = p_releaseAt(int64_t(i));
    auto next = p_releaseAt(int64_t(i + 1));
    if (!release) continue;
    release->u_showTimeSeperate = false;
    const auto t = release->u_eventTime();
    const auto tn = next ? next->u_eventTime() : std::nullopt;
    if (t && tn && *t < now && *tn > now) {
      release->u_showTimeSeperate = true;
      mark = int64_t(i);
      break;
    }
  }
  auto table = tableView();
  table->reloadData();
  view()->layoutIfNeeded();
  p_keepClearOfTabBar();
  if (mark > 0) {
    table->scrollToRowAtIndexPath({0, mark}, ui::TableViewScrollPosition::Bottom, false);
    p_startAtAWholeRow();
  }
}

// With the present at the foot, the list's top would cut a release under the date row: it moves
// on to the next row's top (the present stays in view, higher up), or back where it cannot.
void OVApplicationFCViewController::p_startAtAWholeRow() {
  auto table = tableView();
  const ui::EdgeInsets insets = table->adjustedContentInset();
  const double top = table->contentOffset().y + insets.top;
  const double most = std::max(-insets.top, table->contentSize().height + insets.bottom - table->bounds().height());
  for (std::size_t i = 0; i < dataSourceArray.size(); ++i) {
    const ui::Rect row = table->rectForRowAtIndexPath({0, int64_t(i)});
    if (row.maxY() <= top) continue;
    if (row.minY() >= top) return;
    const double next = row.maxY() - insets.top;
    table->setContentOffset({0, next <= most ? next : row.minY() - insets.top});
    return;
  }
}

std::shared_ptr<OVApplicationFCListModel> OVApplicationFCViewController::p_releaseAt(int64_t row) const {
  if (row < 0 || std::size_t(row) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVApplicationFCListModel>(dataSourceArray[std::size_t(row)]);
}

// Choosing ---

void OVApplicationFCViewController::setSelectDate(foundation::Date date) {
  selectDate = date;
  isToday = ::isToday(date);
  todayButton->setHidden(isToday);
  // Another day's list starts at its top; today's scrolls to the present once it has arrived.
  auto table = tableView();
  table->setContentOffset({0, -table->adjustedContentInset().top});
  pageNo = 1;
  p_requestFinancialList();
  filterHeader->timeLabel->setText(ov_dateText(date, OVDateShown::day) +
                                   (isToday ? " " + OVLocalizedString("Calendar_Today") : std::string()));
}

void OVApplicationFCViewController::p_setupTitleWithDate(foundation::Date date) {
  titleLabel->setText(ov_dateText(date, OVDateShown::month));
}

void OVApplicationFCViewController::p_reloadFilter(const foundation::Notification& notification) {
  const auto text = [&](const char* key) -> std::optional<std::string> {
    const auto* v = notification.userInfo.if_contains(key);
    if (!v || !v->is_string()) return std::nullopt;
    return std::string(v->as_string());
  };
  countryCategoryCode = text("countryCategoryCode");
  levelCategoryCode = text("levelCategoryCode");
  pageNo = 1;
  p_requestFinancialList();
}

void OVApplicationFCViewController::p_reloadAfterHandleAlert(const foundation::Notification& notification) {
  if (!notification.object) return;
  for (std::size_t i = 0; i < dataSourceArray.size(); ++i)
    if (dataSourceArray[i].get() == notification.object.get()) {
      tableView()->reloadRowsAtIndexPaths({{0, int64_t(i)}}, ui::TableViewRowAnimation::None);
      return;
    }
}

void OVApplicationFCViewController::observeValueForKeyPath(ui::CalendarScope, ui::CalendarScope newScope) {
  dropButton->setSelected(newScope == ui::CalendarScope::Month);
  nameDropButton(*dropButton);
}

// Calendar ---

void OVApplicationFCViewController::calendarDidSelectDate(ui::CalendarView& c, foundation::Date date,
                                                          ui::CalendarMonthPosition position) {
  setSelectDate(date);
  if (position != ui::CalendarMonthPosition::Current) c.setCurrentPage(date, true);
}

void OVApplicationFCViewController::calendarCurrentPageDidChange(ui::CalendarView& c) {
  p_setupTitleWithDate(c.currentPage());
}

void OVApplicationFCViewController::calendarBoundingRectWillChange(ui::CalendarView& c, const ui::Rect& bounds, bool) {
  ui::updateConstraints(c, [&](ui::ConstraintMaker& m) { m.height().equalTo(bounds.height()); });
  view()->layoutIfNeeded();
}

bool OVApplicationFCViewController::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
  if (&recognizer != scopeGesture.get()) return true;
  const ui::Point v = scopeGesture->velocityInView(view().get());
  // A sideways drag is the pager's or the calendar's own paging.
  if (std::abs(v.y) <= std::abs(v.x)) return false;
  if (v.y < 0 && calendar->scope() == ui::CalendarScope::Month) return true;
  auto table = tableView();
  const bool atTop = table->contentOffset().y <= -table->contentInset().top;
  return atTop && calendar->scope() == ui::CalendarScope::Week && v.y > 0;
}

// Table ---

ui::TableViewCellPtr OVApplicationFCViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                         const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVApplicationFCListCell>(
      table.dequeueReusableCellWithIdentifier(OVApplicationFCListCell::cellID(), path));
  cell->setModel(p_releaseAt(path.row));
  return cell;
}

void OVApplicationFCViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (auto release = p_releaseAt(path.row)) ov_calendarOpenDetail(release);
}
