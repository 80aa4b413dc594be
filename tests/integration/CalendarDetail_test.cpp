// The release detail page against the simulated back end: opened by the calendar-detail route
// (log-in first, then the page; no page without a release), its header, chart and history, the
// release whose history has no values, the network-error state and its retry, and the share link.
#include "CATEGORY/NSDate+Display.h"
#include "CalendarFixture.h"
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "IDEALS/CALENDAR/VC/OVApplicationFCDetailViewController.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCDetailHeader.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCDetailLineView.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCHistoryViews.h"
#include "SHARE/VC/OVApplicationShareLinkViewController.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "UTIL/H5/OVH5.h"

namespace {

namespace json = boost::json;

class CalendarDetailTest : public resttest::CalendarFixture<resttest::ScreenFlowTest> {
 protected:
  // The newest past release of the country: an important one with its value, or one without values.
  std::shared_ptr<OVApplicationFCListModel> pastRelease(const char* country, bool withValues = true) {
    constexpr std::int64_t kSpan = 3 * 86400000LL;
    const auto now = simNowMs();
    for (std::int64_t to = now - 3600000; to > now - 40 * 86400000LL; to -= kSpan) {
      const auto list = releases(to - kSpan + 1, to, std::string(country));
      for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const auto& actual = (*it)->u_actual();
        const bool valued = actual && !actual->empty() && *actual != "null";
        if (withValues ? valued && (*it)->level >= 2 : !actual) return *it;
      }
    }
    ADD_FAILURE() << country;
    return std::make_shared<OVApplicationFCListModel>();
  }
  std::shared_ptr<OVApplicationFCDetailViewController> open(const OVApplicationFCListModel& release) {
    OVRouter::openURLString(detailLink(release));
    auto page = waitForTop<OVApplicationFCDetailViewController>();
    if (page) waitFor([&] { return page->header != nullptr || ov_existingPageLoadView(*page->view()) != nullptr; });
    if (page) waitFor([&] { return !loading(*page); });
    window->layoutIfNeeded();
    return page;
  }
  static bool loading(OVApplicationFCDetailViewController& page) {
    auto cover = ov_existingPageLoadView(*page.view());
    return cover && cover->config() && cover->config()->isLoading;
  }
};

TEST_F(CalendarDetailTest, SignedOutTheRouteAsksForALogIn) {
  const auto release = pastRelease("US");
  OVRouter::openURLString(detailLink(*release));
  EXPECT_TRUE(waitForTop<OVApplicationLogInController>());
  EXPECT_TRUE(control().requests("/calendar/economic/detail").empty());
}

TEST_F(CalendarDetailTest, ARouteWithoutAReleaseOpensNothing) {
  logIn();
  for (const char* link : {"vuvuz://orv/calendar/detail", "vuvuz://orv/calendar/detail?jsonParam=nope",
                           "vuvuz://orv/calendar/detail?jsonParam=%5B1%5D"}) {
    OVRouter::openURLString(link);
    foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
    EXPECT_EQ(navigation->topViewController(), first) << link;
  }
  EXPECT_TRUE(control().requests("/calendar/economic/detail").empty());
}

TEST_F(CalendarDetailTest, UnderAPresentedPopupThePageGoesOnTheStackBelow) {
  logIn();
  auto cover = std::make_shared<ui::ViewController>();
  first->presentViewController(cover, false);
  foundation::RunLoop::main().runPending();
  OVRouter::openURLString(detailLink(*pastRelease("US")));
  EXPECT_TRUE(waitForTop<OVApplicationFCDetailViewController>()) << "a link is not lost behind a popup";
  cover->dismissViewController(false);
}

TEST_F(CalendarDetailTest, APastReleaseShowsItsValuesChartAndHistory) {
  logIn();
  const auto release = pastRelease("US");
  auto page = open(*release);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->listModel->id, release->id) << "the 17 digits survive the link";
  EXPECT_EQ(page->title(), std::optional<std::string>(OVLocalizedString("Calendar_Financial_Data")));
  const auto seen = lastRequest("/calendar/economic/detail").at("params");
  EXPECT_EQ(seen.at("id"), json::value(release->id));
  EXPECT_EQ(seen.at("calendarEconomicId"), json::value(release->calendarEconomicId));

  ASSERT_TRUE(page->header);
  const auto& header = *page->header;
  EXPECT_EQ(header.titleLabel->text(), release->eventTitle.value_or(""));
  EXPECT_EQ(header.timeLabel->text(), ov_dateText(*release->u_eventTime(), OVDateShown::dayAndTime))
      << "a past release shows its time alone";
  EXPECT_EQ(header.actualView->titleLabel()->text(), release->u_actual().value_or("--"));
  EXPECT_EQ(header.actualView->titleLabel()->textColor(), release->u_actualColor());
  EXPECT_EQ(header.previousView->valueLabel()->text(), OVLocalizedString("Calendar_Preview_Value"));
  ASSERT_TRUE(header.contentLabel);
  ASSERT_TRUE(header.lineView);
  EXPECT_EQ(header.grayView->frame().minY(), header.lineView->frame().maxY());
  EXPECT_EQ(header.grayView->frame().maxY(), header.frame().height());
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 12);
  EXPECT_EQ(page->heightForHeaderInSection(*page->tableView(), 0), OVApplicationFCDetailSectionHeader::viewHeight());
  EXPECT_FALSE(page->noHistoryLabel);
  // The line comes in over a second; the picture shows it drawn.
  foundation::RunLoop::main().runUntil([] { return false; }, 2.2);
  shot("calendar-detail");

  // A touch on the newest point opens its popup.
  auto& chart = *header.lineView;
  const int last = int(chart.chartView->series[0].values.size()) - 1;
  chart.lineChartDidTouchPoint(*chart.chartView, chart.chartView->pointCenter(0, last), 0, last);
  ASSERT_TRUE(chart.popupView);
  EXPECT_EQ(chart.popupView->actualView->valueLabel()->text(), release->u_actual().value_or("--"));
  shot("calendar-detail-chart-popup");
}

TEST_F(CalendarDetailTest, AHistoryWithoutValuesHasNoChartAndNoList) {
  logIn();
  auto page = open(*pastRelease("AU", false));
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->header);
  EXPECT_FALSE(page->header->lineView);
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 0);
  EXPECT_EQ(page->heightForHeaderInSection(*page->tableView(), 0), 0);
  const auto& header = *page->header;
  const double above = header.contentLabel ? header.contentLabel->frame().maxY() : header.container->frame().maxY();
  EXPECT_EQ(header.grayView->frame().minY(), above + 15);
  ASSERT_TRUE(page->noHistoryLabel) << "the empty place says why it is empty";
  EXPECT_EQ(page->noHistoryLabel->text(), OVLocalizedString("Calendar_No_History_Tip"));
  shot("calendar-detail-no-chart");
}

TEST_F(CalendarDetailTest, AFailedLoadOffersARetryOfTheSameRequestAndTheShareStillWorks) {
  logIn();
  const auto release = pastRelease("JP");
  control().fault({{"path", "/calendar/economic/detail"}, {"code", 500}});
  auto page = open(*release);
  ASSERT_TRUE(page);
  auto cover = ov_existingPageLoadView(*page->view());
  ASSERT_TRUE(cover);
  ASSERT_TRUE(cover->retryButton());
  EXPECT_FALSE(page->header);
  shot("calendar-detail-network-error");

  page->p_share();
  auto share = std::dynamic_pointer_cast<OVApplicationShareLinkViewController>(page->presentedViewController());
  ASSERT_TRUE(share) << "the share needs only the release";
  EXPECT_EQ(share->titleText, release->eventTitle.value_or(""));
  EXPECT_EQ(share->link, OVH5::calendarShareUrl(release->calendarEconomicId, release->id));
  page->dismissViewController(false);

  control().clearFaults();
  cover->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return page->header != nullptr; }));
  const auto sent = control().requests("/calendar/economic/detail");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].at("params"), sent[1].at("params"));
}

TEST_F(CalendarDetailTest, AReleaseWithoutATitleIsSharedAsTheCalendar) {
  logIn();
  auto release = *pastRelease("CN");
  release.eventTitle.reset();
  auto page = open(release);
  ASSERT_TRUE(page);
  page->p_share();
  auto share = std::dynamic_pointer_cast<OVApplicationShareLinkViewController>(page->presentedViewController());
  ASSERT_TRUE(share);
  EXPECT_EQ(share->titleText, OVLocalizedString("Calendar_Financial_Calendar"));
  page->dismissViewController(false);
}

}  // namespace
