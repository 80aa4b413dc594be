// The calendar page against the simulated back end, in a pinned zone on a pinned clock: the day
// bounds it asks for (also on a day whose midnight is skipped), the present-time mark, a second
// day chosen while the first day's answer is held, the scope swipes and buttons, the release
// row's bell and taps, the filter bar and sheet, and the whole road from a filter to a reminder.
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSDate+Helper.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "UIKit/Views/RefreshControls.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCNotifications.h"
#include "IDEALS/CALENDAR/VC/OVApplicationFCDetailViewController.h"
#include "IDEALS/CALENDAR/VC/OVApplicationFCViewController.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCAddWarningSheetView.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCFilterHeader.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCFilterSheetView.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCListCell.h"
#include "USER/AGENT/VW/OVStarRatingView.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "CalendarFixture.h"
#include "ScreenFlowFixture.h"
#include "support/DeviceTimeZone.h"
#include "support/ListedPopups.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <cairo.h>

#include <cstring>

namespace {

namespace json = boost::json;
using ui::CalendarScope;

constexpr char kList[] = "/calendar/economic/list";
constexpr char kCategories[] = "/calendar/filter/category";
// 2026-12-16 00:00 in Tokyo (a Wednesday), and the day's last second.
constexpr double kDayStart = 1797346800;

// The same picture: images of one name are decoded anew on every look-up.
bool samePicture(const ui::ImagePtr& a, const ui::ImagePtr& b) {
  if (!a || !b || a->pixelWidth() != b->pixelWidth() || a->pixelHeight() != b->pixelHeight()) return false;
  cairo_surface_flush(a->surface());
  cairo_surface_flush(b->surface());
  const int stride = cairo_image_surface_get_stride(a->surface());
  return stride == cairo_image_surface_get_stride(b->surface()) &&
         std::memcmp(cairo_image_surface_get_data(a->surface()), cairo_image_surface_get_data(b->surface()),
                     std::size_t(stride) * std::size_t(a->pixelHeight())) == 0;
}

class CalendarPageTest : public resttest::CalendarFixture<resttest::ScreenFlowTest> {
 protected:
  void TearDown() override {
    finger.reset();
    page.reset();
    testsupport::clearListedPopups();
    closeScreens();
    clock.reset();
    CalendarFixture::TearDown();
  }

  // Pins the device clock `hours` into the pinned day, then opens the page and waits for its list.
  void openAt(double hours, bool waitForRows = true) { openAtTime(kDayStart + hours * 3600, waitForRows); }
  void openAtTime(double seconds, bool waitForRows = true) {
    clock.emplace(seconds);
    page = std::make_shared<OVApplicationFCViewController>();
    navigation->pushViewController(page, false);
    window->layoutIfNeeded();
    finger.emplace(window->touchDispatcher(), clock->clock());
    if (waitForRows) loaded(1);
  }
  // Runs `act` and waits until the list it asks for is in place (a new first release).
  void reload(const std::function<void()>& act) {
    const auto before = control().requests(kList).size();
    const void* first = page->dataSourceArray.empty() ? nullptr : page->dataSourceArray.front().get();
    act();
    ASSERT_TRUE(waitFor([&] {
      return control().requests(kList).size() > before && !busy() && !page->dataSourceArray.empty() &&
             page->dataSourceArray.front().get() != first;
    }));
    settle();
  }
  // Waits until `requests` list requests have been answered and handled.
  void loaded(std::size_t requests) {
    ASSERT_TRUE(waitFor([&] { return control().requests(kList).size() >= requests && !busy(); }));
    settle();
  }
  bool busy() {
    auto table = page->tableView();
    auto header = ui::RefreshHeader::of(*table);
    return (header && header->isRefreshing()) || ui::isSkeletonActive(*table);
  }
  void settle() {
    for (int i = 0; i < 10; ++i) {
      clock->advance(0.05);
      foundation::RunLoop::main().runPending();
    }
    window->layoutIfNeeded();
  }
  // A release of the pinned day at `hours`, as the back end words one.
  static json::object release(double hours, int index) {
    return {{"id", std::to_string(9000 + index)},
            {"calendarEconomicId", "77"},
            {"eventTitle", "Release " + std::to_string(index)},
            {"eventTime", std::int64_t((kDayStart + hours * 3600) * 1000)},
            {"currency", "USD"},
            {"countryCode", "US"},
            {"level", 3},
            {"actualOriginal", "2.1%"},
            {"previousOriginal", "1.9%"},
            {"actualNum", "2.1"},
            {"previousNum", "1.9"}};
  }
  // The list answer from now on: releases at these hours of the pinned day.
  void answerReleases(const std::vector<double>& hours) {
    json::array list;
    for (std::size_t i = 0; i < hours.size(); ++i) list.push_back(release(hours[i], int(i)));
    control().fault({{"path", kList}, {"data", json::object{{"list", list}, {"haveNext", false}}}});
  }
  std::shared_ptr<OVApplicationFCListModel> at(std::size_t row) const { return page->p_releaseAt(int64_t(row)); }
  std::shared_ptr<OVApplicationFCListCell> cell(int64_t row) {
    page->tableView()->scrollToRowAtIndexPath({0, row}, ui::TableViewScrollPosition::Middle, false);
    window->layoutIfNeeded();
    return std::dynamic_pointer_cast<OVApplicationFCListCell>(page->tableView()->cellForRowAtIndexPath({0, row}));
  }
  static json::value param(const json::object& request, const char* key) {
    const auto& p = request.at("params").as_object();
    return p.contains(key) ? p.at(key) : json::value();
  }
  // The day of a release in the pinned zone, counted from the pinned day.
  static int dayOf(const OVApplicationFCListModel& m) { return int(std::floor((m.eventTime / 1000 - kDayStart) / 86400)); }
  ui::Point centre(const ui::View& v) { return v.convertPointTo({v.bounds().midX(), v.bounds().midY()}, nullptr); }
  // Taps the day `days` after the pinned day on the calendar as shown.
  void tapDay(int days) {
    auto frame = page->calendar->frameForDate(foundation::Date(kDayStart + days * 86400.0 + 3600));
    ASSERT_TRUE(frame) << days;
    finger->tap(page->calendar->convertPointTo({frame->midX(), frame->midY()}, nullptr));
  }
  // Runs the clock until no popup of type T is listed any more.
  template <class T>
  bool gone() {
    for (int i = 0; i < 40 && !testsupport::listedPopups<T>().empty(); ++i) settle();
    return testsupport::listedPopups<T>().empty();
  }
  std::shared_ptr<OVApplicationFCAddWarningSheetView> sheet() {
    auto list = testsupport::listedPopups<OVApplicationFCAddWarningSheetView>();
    return list.empty() ? nullptr : list.back();
  }

  testsupport::DeviceTimeZone zone{"Asia/Tokyo"};
  std::optional<testsupport::ScopedManualClock> clock;
  std::shared_ptr<OVApplicationFCViewController> page;
  std::optional<testsupport::TouchDriver> finger;
};

TEST_F(CalendarPageTest, TheFirstRequestAsksForTodayInWholeMillisecondsWithoutFilters) {
  openAt(10);
  const auto request = lastRequest(kList);
  EXPECT_EQ(param(request, "from"), json::value(std::to_string(std::int64_t(kDayStart) * 1000)));
  EXPECT_EQ(param(request, "to"), json::value(std::to_string((std::int64_t(kDayStart) + 86399) * 1000)));
  EXPECT_EQ(param(request, "pageNo"), json::value("1"));
  EXPECT_EQ(param(request, "pageSize"), json::value("100000"));
  EXPECT_TRUE(param(request, "countryCategoryCodeList").is_null());
  EXPECT_TRUE(param(request, "levelCategoryCodeList").is_null());
  EXPECT_EQ(page->titleLabel->text(), "Dec 2026");
  EXPECT_TRUE(page->todayButton->isHidden());
  EXPECT_EQ(page->filterHeader->timeLabel->text(), "12/16 " + OVLocalizedString("Calendar_Today"));
  EXPECT_EQ(page->calendar->scope(), CalendarScope::Week);
  EXPECT_FALSE(page->dataSourceArray.empty());
}

TEST_F(CalendarPageTest, OnADayWhoseMidnightIsSkippedTheDayStartsAtOneOClock) {
  testsupport::DeviceTimeZone chile{"America/Santiago"};
  // 6 September 2026 in Santiago: the clocks go from 23:59:59 to 01:00 at its start.
  clock.emplace(1788667200.0 + 10 * 3600);
  page = std::make_shared<OVApplicationFCViewController>();
  navigation->pushViewController(page, false);
  ASSERT_TRUE(waitFor([&] { return !control().requests(kList).empty(); }));
  const auto request = lastRequest(kList);
  EXPECT_EQ(param(request, "from"), json::value("1788667200000"));
  EXPECT_EQ(param(request, "to"), json::value("1788749999000"));
}

TEST_F(CalendarPageTest, TodaysListMarksTheLastPastReleaseBeforeTheFirstComingOne) {
  struct Case {
    const char* name;
    std::vector<double> hours;
    int marked;  // -1: none
    bool scrolls;
  };
  std::vector<double> long_;
  for (double h = 0; h <= 9; h += 0.5) long_.push_back(h);
  long_.push_back(15);
  const Case cases[] = {
      {"08:00 and 09:00 past, 15:00 coming", {8, 9, 15}, 1, false},
      {"a long morning before 09:00", long_, int(long_.size()) - 2, true},
      {"the first past, the second coming", {9, 15, 16}, 0, false},
      {"all coming", {11, 12}, -1, false},
      {"all past", {1, 2}, -1, false},
      {"one release", {1}, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answerReleases(c.hours);
    openAt(10);
    ASSERT_EQ(page->dataSourceArray.size(), c.hours.size());
    for (std::size_t i = 0; i < c.hours.size(); ++i) EXPECT_EQ(at(i)->u_showTimeSeperate, int(i) == c.marked) << i;
    auto table = page->tableView();
    if (c.scrolls) {
      // The present in view, and the list's top on a row's top: no release cut under the date row.
      const double top = table->contentOffset().y + table->adjustedContentInset().top;
      const double foot = table->contentOffset().y + table->bounds().height() - table->adjustedContentInset().bottom;
      const ui::Rect row = table->rectForRowAtIndexPath({0, c.marked});
      EXPECT_GE(row.minY(), top - 0.5);
      EXPECT_LE(row.maxY(), foot + 0.5);
      bool onARowsTop = false;
      for (std::size_t i = 0; i < c.hours.size(); ++i)
        onARowsTop |= std::abs(table->rectForRowAtIndexPath({0, int64_t(i)}).minY() - top) < 0.5;
      EXPECT_TRUE(onARowsTop) << "the first row shown is cut at " << top;
      EXPECT_GT(top, 0) << "the list still scrolls towards the present";
    } else {
      EXPECT_NEAR(table->contentOffset().y, -table->contentInset().top, 0.5);
    }
    if (c.marked >= 0) {
      auto marked = cell(c.marked);
      ASSERT_TRUE(marked);
      EXPECT_FALSE(marked->bottomTimeView->isHidden());
      EXPECT_EQ(marked->bottomTimeLabel->text(), "10:00\u00a0AM") << "the present on the lists' clock";
      const auto& pill = *marked->bottomTimeLabel;
      const ui::Rect shown = pill.convertRectTo(pill.bounds(), page->view().get());
      EXPECT_LE(shown.maxX(), page->view()->bounds().width() - 16) << "the present's pill ends whole inside the screen";
    }
    navigation->popToRootViewController(false);
    page.reset();
    finger.reset();
    clock.reset();
    control().clearRequests();
  }
}

TEST_F(CalendarPageTest, TheRetryOfAFailedFirstLoadAsksForPageOneOfTheChosenDayAgain) {
  for (const int code : {500, 400}) {
    SCOPED_TRACE(code);
    control().fault({{"path", kList}, {"code", code}});
    openAt(10, false);
    std::shared_ptr<PageLoadView> cover;
    ASSERT_TRUE(waitFor([&] {
      cover = ov_existingPageLoadView(*page->tableView());
      return cover && cover->retryButton() && !busy();
    }));
    EXPECT_TRUE(page->dataSourceArray.empty());
    control().clearFaults();
    reload([&] { cover->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside); });
    const auto sent = control().requests(kList);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].at("params"), sent[0].at("params"));
    navigation->popToRootViewController(false);
    page.reset();
    finger.reset();
    clock.reset();
    control().clearRequests();
  }
}

TEST_F(CalendarPageTest, AnotherDayNeverShowsTheBarAndTheTodayButtonBringsTodayBack) {
  answerReleases({8, 9, 15});
  openAt(10);
  reload([&] { tapDay(1); });
  EXPECT_FALSE(page->isToday);
  EXPECT_FALSE(page->todayButton->isHidden());
  EXPECT_EQ(page->filterHeader->timeLabel->text(), "12/17");
  for (std::size_t i = 0; i < page->dataSourceArray.size(); ++i) EXPECT_FALSE(at(i)->u_showTimeSeperate) << i;
  EXPECT_EQ(param(lastRequest(kList), "from"), json::value(std::to_string(std::int64_t(kDayStart + 86400) * 1000)));

  page->calendar->pageBy(2);
  reload([&] { page->todayButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside); });
  EXPECT_TRUE(page->todayButton->isHidden());
  EXPECT_EQ(page->calendar->visibleDays().front().value(), foundation::Date(kDayStart - 3 * 86400));
  EXPECT_EQ(param(lastRequest(kList), "from"), json::value(std::to_string(std::int64_t(kDayStart) * 1000)));
  EXPECT_TRUE(at(1)->u_showTimeSeperate);
}

TEST_F(CalendarPageTest, ASecondDayChosenWhileTheFirstDaysAnswerIsHeldShowsTheSecondDay) {
  for (const bool newerFirst : {false, true}) {
    SCOPED_TRACE(newerFirst ? "B answers first" : "A answers first");
    openAt(10);
    control().fault({{"path", kList}, {"hold", true}});
    tapDay(1);
    tapDay(2);
    ASSERT_TRUE(waitFor([&] { return control().releaseOne(kList, newerFirst ? 1 : 0) > 0; }));
    releaseWhenHeld(kList);
    ASSERT_TRUE(waitFor([&] { return control().requests(kList).size() >= 3 && !busy(); }));
    foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
    settle();
    ASSERT_FALSE(page->dataSourceArray.empty());
    for (std::size_t i = 0; i < page->dataSourceArray.size(); ++i) EXPECT_EQ(dayOf(*at(i)), 2) << i;
    control().clearFaults();
    control().clearRequests();
    navigation->popToRootViewController(false);
    page.reset();
    finger.reset();
    clock.reset();
  }
}

TEST_F(CalendarPageTest, SwipesOnTheListUnfoldAndFoldTheMonthOnlyFromItsTop) {
  // A busy day, so the list scrolls well past a screen.
  std::vector<double> hours;
  for (int i = 0; i < 30; ++i) hours.push_back(0.5 + i * 0.75);
  answerReleases(hours);
  openAt(1);
  auto table = page->tableView();
  const ui::Point mid = centre(*table);
  // Down at the list's top: the month unfolds, and the list moves down with the calendar.
  const double listTop = table->convertPointTo({0, 0}, nullptr).y;
  finger->swipe(mid, {mid.x, mid.y + 200});
  settle();
  EXPECT_EQ(page->calendar->scope(), CalendarScope::Month);
  EXPECT_TRUE(page->dropButton->isSelected());
  EXPECT_GT(table->convertPointTo({0, 0}, nullptr).y, listTop + 100);

  // Up in month scope folds it.
  finger->swipe(centre(*table), {mid.x, centre(*table).y - 150});
  settle();
  EXPECT_EQ(page->calendar->scope(), CalendarScope::Week);
  EXPECT_FALSE(page->dropButton->isSelected());

  // Away from the top a downward swipe scrolls the list and leaves the week.
  table->setContentOffset({0, 600});
  window->layoutIfNeeded();
  finger->swipe(centre(*table), {mid.x, centre(*table).y + 150});
  settle();
  EXPECT_EQ(page->calendar->scope(), CalendarScope::Week);
  EXPECT_LT(table->contentOffset().y, 600);

  // The drop button switches both ways and the calendar follows.
  page->dropButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(page->calendar->scope(), CalendarScope::Month);
  page->dropButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(page->calendar->scope(), CalendarScope::Week);
}

TEST_F(CalendarPageTest, ARowShowsItsReleaseAndItsBellTellsWhetherAReminderIsSet) {
  auto coming = release(15, 1);
  coming["remindStatus"] = "ENABLE";
  coming["remindType"] = "TEN_MINUTES_AGO";
  auto plain = release(16, 2);
  plain["level"] = 0;
  plain["countryCode"] = "../../etc";
  control().fault({{"path", kList}, {"data", json::object{{"list", json::array{release(8, 0), coming, plain}}, {"haveNext", false}}}});
  openAt(10);
  const auto bellOf = [&](int64_t row) {
    auto text = cell(row)->actualView->titleLabel()->attributedText();
    return text && text->hasAttachments() ? text->attributesAt(0).attachment->image : nullptr;
  };
  auto past = cell(0);
  EXPECT_EQ(past->timeLabel->text(), ov_dateText(*past->model->u_eventTime(), OVDateShown::time))
      << "the time as the release's detail writes it";
  EXPECT_EQ(past->actualView->titleLabel()->text(), "2.1%");
  EXPECT_EQ(past->forecastView->titleLabel()->text(), "--");
  past->layoutIfNeeded();
  EXPECT_GT(past->starView->filledWidth(), 0);  // three stars of three: all filled
  EXPECT_NEAR(past->starView->filledWidth(), past->starView->bounds().width(), 0.5);
  EXPECT_TRUE(past->currencyLabel->attributedText()->hasAttachments());
  EXPECT_TRUE(samePicture(bellOf(1), ui::Image::named("icon_calendar_alerted")));
  EXPECT_TRUE(samePicture(bellOf(2), ui::Image::named("icon_calendar_alert")));
  EXPECT_FALSE(samePicture(bellOf(2), ui::Image::named("icon_calendar_alerted")));
  EXPECT_EQ(cell(2)->starView->filledWidth(), 0);
  // A country code that is no plain code names no flag.
  EXPECT_FALSE(cell(2)->currencyLabel->attributedText()->hasAttachments());
}

TEST_F(CalendarPageTest, SignedOutEveryTapOfARowAsksForALogInOnce) {
  answerReleases({8, 15});
  openAt(10);
  const auto logIns = [&] {
    std::size_t n = 0;
    for (const auto& vc : navigation->viewControllers()) n += dynamic_cast<OVApplicationLogInController*>(vc.get()) ? 1 : 0;
    return n;
  };
  for (int64_t row : {0, 1}) {
    SCOPED_TRACE(row);
    finger->tap(centre(*cell(row)->actualView->titleLabel()));
    settle();
    EXPECT_EQ(logIns(), 1u);
    EXPECT_FALSE(sheet());
    navigation->popToViewController(*page, false);
  }
  page->didSelectRowAtIndexPath(*page->tableView(), {0, 0});
  settle();
  EXPECT_EQ(logIns(), 1u);
  EXPECT_FALSE(std::dynamic_pointer_cast<OVApplicationFCDetailViewController>(navigation->topViewController()));
}

TEST_F(CalendarPageTest, SignedInTheBellOpensTheSheetInItsModeAndAPastReleaseItsDetail) {
  logIn();
  auto coming = release(15, 1);
  coming["remindStatus"] = "ENABLE";
  coming["remindType"] = "TEN_MINUTES_AGO";
  control().fault({{"path", kList},
                   {"data", json::object{{"list", json::array{release(8, 0), coming, release(16, 2)}}, {"haveNext", false}}}});
  openAt(10);
  struct Case {
    int64_t row;
    bool modify;
  };
  for (const Case c : {Case{1, true}, Case{2, false}}) {
    finger->tap(centre(*cell(c.row)->actualView->titleLabel()));
    settle();
    auto shown = sheet();
    ASSERT_TRUE(shown) << c.row;
    EXPECT_EQ(shown->isModify, c.modify);
    EXPECT_EQ(shown->model, at(std::size_t(c.row)));
    EXPECT_FALSE(std::dynamic_pointer_cast<OVApplicationFCDetailViewController>(navigation->topViewController()))
        << "the bell does not select the row";
    shown->ov_dismissPopup();
    ASSERT_TRUE(gone<OVApplicationFCAddWarningSheetView>());
  }
  finger->tap(centre(*cell(0)->actualView->titleLabel()));
  auto detail = waitForTop<OVApplicationFCDetailViewController>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->listModel, at(0));
  EXPECT_TRUE(detail->hidesBottomBarWhenPushed());
  navigation->popToViewController(*page, false);
  finger->tap(centre(*cell(2)->titleLabel));
  detail = waitForTop<OVApplicationFCDetailViewController>();
  ASSERT_TRUE(detail) << "a row tap opens the detail";
  EXPECT_EQ(detail->listModel, at(2));
}

TEST_F(CalendarPageTest, TheFilterButtonOpensNothingBeforeTheCategoriesAndReflectsTheLastFilter) {
  control().fault({{"path", kCategories}, {"hold", true}});
  openAt(10);
  page->filterHeader->filterButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  EXPECT_TRUE(testsupport::listedPopups<OVApplicationFCFilterSheetView>().empty());
  releaseWhenHeld(kCategories);
  ASSERT_TRUE(waitFor([&] { return page->filterHeader->filterData != nullptr; }));
  page->filterHeader->filterButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  auto sheets = testsupport::listedPopups<OVApplicationFCFilterSheetView>();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0]->model, page->filterHeader->filterData);

  // Third then first country: posted in the server's order; the list reloads page 1 with them.
  auto& sheet = *sheets[0];
  const auto& countries = sheet.model->u_sectionDatas[0].datas;
  ASSERT_GE(countries.size(), 4u);
  sheet.didSelectItemAtIndexPath(*sheet.collection, {0, 3});
  sheet.didSelectItemAtIndexPath(*sheet.collection, {0, 1});
  reload([&] { sheet.sureButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside); });
  const auto request = lastRequest(kList);
  EXPECT_EQ(param(request, "countryCategoryCodeList"),
            json::value(*countries[1]->categoryCode + "," + *countries[3]->categoryCode));
  EXPECT_TRUE(param(request, "levelCategoryCodeList").is_null());
  EXPECT_EQ(param(request, "pageNo"), json::value("1"));
  EXPECT_TRUE(page->filterHeader->filterButton->isSelected()) << "a country alone is a filter";
  for (std::size_t i = 0; i < page->dataSourceArray.size(); ++i)
    EXPECT_TRUE(at(i)->countryCode == countries[1]->categoryCode || at(i)->countryCode == countries[3]->categoryCode);

  // Cancel keeps the chips but posts nothing.
  page->filterHeader->filterButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  auto again = testsupport::listedPopups<OVApplicationFCFilterSheetView>().back();
  again->didSelectItemAtIndexPath(*again->collection, {1, 4});
  again->cancelButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  EXPECT_EQ(control().requests(kList).size(), 2u);
  EXPECT_TRUE(page->filterHeader->filterData->u_sectionDatas[1].datas[4]->u_selected);

  // Reset clears every chip, posts two empty texts, closes, and the list loads unfiltered.
  page->filterHeader->filterButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  auto third = testsupport::listedPopups<OVApplicationFCFilterSheetView>().back();
  std::vector<json::object> posted;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(
      kFinancialCalendarUpdateFilterNotification, [&](const foundation::Notification& n) { posted.push_back(n.userInfo); });
  reload([&] { third->resetButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside); });
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0], (json::object{{"countryCategoryCode", ""}, {"levelCategoryCode", ""}}));
  EXPECT_TRUE(param(lastRequest(kList), "countryCategoryCodeList").is_null());
  EXPECT_FALSE(page->filterHeader->filterButton->isSelected());
  for (const auto& section : page->filterHeader->filterData->u_sectionDatas)
    for (const auto& entry : section.datas) EXPECT_FALSE(entry->u_selected);
}

// An empty day says why it is empty: nothing released that day, or nothing that passes the filter.
TEST_F(CalendarPageTest, AnEmptyDaySaysWhetherTheFilterEmptiedIt) {
  answerReleases({});
  openAt(10);
  auto shown = [&]() -> std::string {
    auto state = ov_existingPageLoadView(*page->tableView());
    if (!state || state->isHidden() || !state->superview() || !state->textLable()) return "";
    return state->textLable()->text();
  };
  EXPECT_EQ(shown(), OVLocalizedString("Calendar_Empty_Day"));
  const auto before = control().requests(kList).size();
  foundation::NotificationCenter::defaultCenter().post(
      kFinancialCalendarUpdateFilterNotification, nullptr,
      json::object{{"countryCategoryCode", "US"}, {"levelCategoryCode", ""}});
  loaded(before + 1);
  EXPECT_EQ(shown(), OVLocalizedString("Calendar_Empty_Filtered"));
}

TEST_F(CalendarPageTest, FromAnImportanceFilterToAReminderAndADetailPage) {
  logIn();
  // The back end takes reminders only for what is still ahead on its own clock: the device clock
  // stands between two important releases, in a zone where that is about noon, so the day has both
  // kinds and the coming one is ahead on both clocks.
  const double now = double(betweenImportantReleasesMs()) / 1000;
  const int offset = 12 - int(std::fmod(now / 3600, 24));
  const std::string noonZone = offset == 0 ? "UTC"
                               : offset > 0 ? "Etc/GMT-" + std::to_string(offset)
                                            : "Etc/GMT+" + std::to_string(-offset);
  testsupport::DeviceTimeZone noon{noonZone.c_str()};
  openAtTime(now);
  ASSERT_TRUE(waitFor([&] { return page->filterHeader->filterData != nullptr; }));
  page->filterHeader->filterButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  auto filter = testsupport::listedPopups<OVApplicationFCFilterSheetView>().back();
  const auto& levels = filter->model->u_sectionDatas[1].datas;
  std::size_t three = 0;
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i]->categoryCode == "3") three = i;
  ASSERT_GT(three, 0u);
  filter->didSelectItemAtIndexPath(*filter->collection, {1, int64_t(three)});
  reload([&] { filter->sureButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside); });
  ASSERT_TRUE(gone<OVApplicationFCFilterSheetView>());
  EXPECT_EQ(param(lastRequest(kList), "levelCategoryCodeList"), json::value("3"));
  ASSERT_FALSE(page->dataSourceArray.empty());
  for (std::size_t i = 0; i < page->dataSourceArray.size(); ++i) EXPECT_EQ(at(i)->level, 3);

  // A coming release at least 15 minutes ahead, without a reminder.
  int64_t row = -1;
  for (std::size_t i = 0; i < page->dataSourceArray.size() && row < 0; ++i)
    if (at(i)->eventTime / 1000 > dateNow().secondsSince1970() + 900 && !at(i)->u_remindStatus()) row = int64_t(i);
  ASSERT_GE(row, 0);
  const std::string id = at(std::size_t(row))->id;
  finger->tap(centre(*cell(row)->actualView->titleLabel()));
  settle();
  auto remind = sheet();
  ASSERT_TRUE(remind) << typeid(*navigation->topViewController()).name() << " popups "
                      << testsupport::listedPopups<OVBasePopup>().size() << " row " << row << " of "
                      << page->dataSourceArray.size();
  for (std::size_t i = 0; i < remind->dataModels.size(); ++i)
    if (remind->dataModels[i].type == "TEN_MINUTES_AGO") remind->picker->selectRow(int(i), 0, false);
  remind->bottomButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return at(std::size_t(row))->u_remindStatus(); }));
  settle();
  const auto bell = [&] { return cell(row)->actualView->titleLabel()->attributedText()->attributesAt(0).attachment->image; };
  EXPECT_TRUE(samePicture(bell(), ui::Image::named("icon_calendar_alerted")));

  // A pull to refresh asks again; the server keeps the reminder.
  page->tableView()->setContentOffset({0, -page->tableView()->contentInset().top});
  reload([&] { ov_startPullDown(*page->tableView()); });
  ASSERT_EQ(at(std::size_t(row))->id, id);
  EXPECT_TRUE(at(std::size_t(row))->u_remindStatus());
  EXPECT_TRUE(samePicture(bell(), ui::Image::named("icon_calendar_alerted")));

  // A past release opens its detail page.
  testsupport::clearListedPopups();
  ASSERT_LT(at(0)->eventTime / 1000, dateNow().secondsSince1970());
  finger->tap(centre(*cell(0)->actualView->titleLabel()));
  auto detail = waitForTop<OVApplicationFCDetailViewController>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->listModel->id, at(0)->id);
}

}  // namespace
