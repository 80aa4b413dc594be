// The trend chart block: strip and slot geometry by the number of releases, the y range and its
// labels, the fixed y-axis picture, and the popup and marker a touched point shows until a scroll.
#include "IDEALS/CALENDAR/VW/OVApplicationFCDetailLineView.h"

#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UIKit/ColorContrast.h"
#include "support/DeviceTimeZone.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

// A detail whose history, oldest last as the server sends it, carries these actual numbers.
std::shared_ptr<OVApplicationFCDetailModel> detailWith(const std::vector<std::string>& newestFirst,
                                                       const std::string& unit = "",
                                                       std::int64_t newest = 1709471100000,
                                                       std::int64_t apart = 2592000000) {
  std::string records = "[";
  for (std::size_t i = 0; i < newestFirst.size(); ++i) {
    if (i) records += ",";
    records += R"({"id": )" + std::to_string(100 - i) + R"(, "eventTime": )" +
               std::to_string(newest - std::int64_t(i) * apart) + R"(, "actualOriginal": ")" +
               newestFirst[i] + unit + R"(", "actualNum": ")" + newestFirst[i] + R"(", "actualUnit": ")" + unit + "\"}";
  }
  auto detail = foundation::modelFromJsonText<OVApplicationFCDetailModel>(R"({"calendarEconomicRecordList": )" + records + "]}");
  return std::make_shared<OVApplicationFCDetailModel>(*detail);
}

class CalendarLineViewTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<OVApplicationFCDetailLineView> show(std::shared_ptr<OVApplicationFCDetailModel> detail) {
    auto view = OVApplicationFCDetailLineView::initWithModel(std::move(detail));
    window->addSubview(view);
    window->layoutIfNeeded();
    return view;
  }
  // A point of the chart in window coordinates.
  ui::Point onScreen(const OVApplicationFCDetailLineView& view, int point) {
    return view.chartView->convertPointTo(view.chartView->pointCenter(0, point), nullptr);
  }

  testsupport::DeviceTimeZone zone{"UTC"};
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
  testsupport::TouchDriver finger{window, clock()};
};

TEST_F(CalendarLineViewTest, FewReleasesSpreadOverTheStripAndManyScrollFromTheRightEnd) {
  struct Case {
    std::size_t releases;
    double chartWidth, itemWidth, offset;
  };
  // The long ones rest a few points short of their end, where no label is cut (below).
  for (const Case c : {Case{1, 335, 285, 0}, Case{5, 335, 57, 0}, Case{6, 350, 50, 14.5}, Case{10, 550, 50, 214.5},
                       Case{0, 335, 50, 0}}) {
    auto view = show(detailWith(std::vector<std::string>(c.releases, "1")));
    EXPECT_EQ(view->frame(), (ui::Rect{0, 0, 375, 196}));
    EXPECT_EQ(view->scrollView->View::frame(), (ui::Rect{20, 0, 335, 162}));
    EXPECT_EQ(view->chartView->frame().width(), c.chartWidth) << c.releases;
    EXPECT_EQ(view->itemWidth, c.itemWidth) << c.releases;
    EXPECT_EQ(view->scrollView->contentOffset().x, c.offset) << c.releases;
    EXPECT_EQ(view->chartView->xLabels.size(), c.releases);
    view->removeFromSuperview();
  }
  auto one = show(detailWith({"3"}));
  EXPECT_DOUBLE_EQ(one->chartView->pointCenter(0, 0).x, 167.5);
  EXPECT_EQ(one->chartView->xLabels[0], "3/3");
}

// A long history opens at its newest end with every date label in sight whole: none half under the
// y-axis picture (")7-07", "7-31"), none running into the next, the newest one inside the strip, on
// every screen width. The releases are four weeks apart up to 12/17/2020, dates of another year.
TEST_F(CalendarLineViewTest, TheDateLabelsInSightAreWholeWhereALongHistoryOpens) {
  for (const double width : {320.0, 375.0, 430.0}) {
    for (const std::size_t releases : {6, 7, 8, 10, 13}) {
      SCOPED_TRACE(std::to_string(releases) + " releases at " + std::to_string(int(width)));
      ui::ScopedMainScreen screen({{width, 812}, 3, {44, 0, 34, 0}});
      auto view = show(detailWith(std::vector<std::string>(releases, "1"), "", 1608199200000, 2419200000));
      const auto& chart = *view->chartView;
      const double strip = view->scrollView->View::frame().width();
      const double offset = view->scrollView->contentOffset().x;
      if (chart.frame().width() <= strip) {  // all in sight, nothing scrolls
        view->removeFromSuperview();
        continue;
      }
      EXPECT_GE(offset, chart.frame().width() - strip - view->itemWidth) << "it opens near the newest end";
      ui::Label probe;
      probe.setFont(chart.xLabelFont);
      for (std::size_t i = 0; i < releases; ++i) {
        probe.setText(chart.xLabels[i]);
        const double half = probe.sizeThatFits({0, 0}).width / 2;
        const double centre = ui::LineChartView::kMargin + (double(i) + 0.5) * view->itemWidth - offset;
        const double left = centre - half, right = centre + half;
        EXPECT_FALSE(left < ui::LineChartView::kMargin && right > ui::LineChartView::kMargin)
            << chart.xLabels[i] << " half under the y axis";
        if (i + 1 == releases) {
          EXPECT_LE(right, strip) << "the newest date fits";
        } else {
          probe.setText(chart.xLabels[i + 1]);
          EXPECT_LT(right, centre + view->itemWidth - probe.sizeThatFits({0, 0}).width / 2)
              << chart.xLabels[i] << " runs into " << chart.xLabels[i + 1];
        }
      }
      view->removeFromSuperview();
    }
  }
}

TEST_F(CalendarLineViewTest, YLabelsRunFromTheLowestValueToATenthAboveTheHighest) {
  auto view = show(detailWith({"40", "20", "0"}, "%"));
  std::vector<std::string> labels;
  for (double v : view->chartView->yLabelValues()) labels.push_back(view->chartView->yLabelText(v));
  EXPECT_EQ(labels, (std::vector<std::string>{"0.00%", "11.00%", "22.00%", "33.00%", "44.00%"}));
  EXPECT_EQ(view->chartView->series[0].values, (std::vector<double>{0, 20, 40})) << "oldest on the left";

  auto equal = show(detailWith({"2", "2"}));
  EXPECT_DOUBLE_EQ(equal->chartView->lowerValue(), 2);
  EXPECT_DOUBLE_EQ(equal->chartView->upperValue(), 2.2);
  EXPECT_DOUBLE_EQ(equal->chartView->pointCenter(0, 1).y, equal->chartView->plotArea().maxY());

  auto zero = show(detailWith({"0", "0"}));
  EXPECT_EQ(zero->chartView->yLabelValues(), (std::vector<double>{0, 0, 0}));
  EXPECT_DOUBLE_EQ(zero->chartView->pointCenter(0, 0).y, zero->chartView->plotArea().midY());

  auto negative = show(detailWith({"-1", "-3"}));
  EXPECT_DOUBLE_EQ(negative->chartView->upperValue(), 0) << "all negative: the top is 0";
  EXPECT_DOUBLE_EQ(negative->chartView->lowerValue(), -3);
}

TEST_F(CalendarLineViewTest, TheYAxisIsAPictureOfTheMarginOnly) {
  auto view = show(detailWith(std::vector<std::string>(12, "5")));
  ASSERT_TRUE(view->yLabelView->image());
  EXPECT_EQ(view->yLabelView->image()->size(), (ui::Size{25, 162}));
  EXPECT_EQ(view->yLabelView->frame(), (ui::Rect{20, 0, 25, 162}));
  EXPECT_EQ(view->chartView->backgroundColor(), ui::Color::clear()) << "transparent once the picture is taken";
  EXPECT_NE(view->tipLabel->attributedText()->string().find(OVLocalizedString("Calendar_History_Trend")), std::string::npos);
}

TEST_F(CalendarLineViewTest, APointTouchShowsThePopupOnTheOtherHalfAndAScrollClosesIt) {
  auto view = show(detailWith({"3", "2", "1"}));
  finger.tap(onScreen(*view, 2));
  ASSERT_TRUE(view->popupView);
  EXPECT_EQ(view->popupView->frame().minX(), 45) << "right half: at the plot area's start";
  EXPECT_EQ(view->popupView->frame().minY(), 0);
  EXPECT_EQ(view->popupView->frame().height(), 84);
  ASSERT_TRUE(view->dashView);
  EXPECT_EQ(view->dashView->superview().get(), view->scrollView.get()) << "the marker scrolls with the line";
  EXPECT_DOUBLE_EQ(view->dashView->frame().minX(), 25 + 2.5 * view->itemWidth);
  EXPECT_NEAR(view->dashView->frame().maxY(), 162 - 25, 1) << "down to the plot area's bottom";

  finger.tap(onScreen(*view, 0));
  ASSERT_TRUE(view->popupView);
  EXPECT_EQ(view->popupView->frame().maxX(), 375) << "left half: against the right edge";
  int popups = 0;
  for (const auto& v : view->subviews()) popups += std::dynamic_pointer_cast<OVApplicationFCDetailLinePopupView>(v) != nullptr;
  EXPECT_EQ(popups, 1) << "a new touch replaces the popup";

  const ui::Point miss = onScreen(*view, 0);
  finger.tap({miss.x, miss.y - 30});
  EXPECT_TRUE(view->popupView) << "a touch away from any point leaves it";

  view->scrollView->setContentOffset({1, 0});
  EXPECT_FALSE(view->popupView);
  EXPECT_FALSE(view->dashView);
}

// Scrolled to the newest release, the line's own margin is out of view but the fixed y labels
// still stand there: the popup goes beside them, and nothing under it shows through.
TEST_F(CalendarLineViewTest, ScrolledChartsKeepTheLeftPopupBesideTheYLabels) {
  auto view = show(detailWith(std::vector<std::string>(10, "4")));
  view->lineChartDidTouchPoint(*view->chartView, view->chartView->pointCenter(0, 9), 0, 9);
  ASSERT_TRUE(view->popupView);
  EXPECT_EQ(view->popupView->frame().minX(), view->yLabelView->frame().maxX());
  EXPECT_EQ(view->popupView->backgroundColor().alpha, 1);
}

TEST_F(CalendarLineViewTest, PopupShowsDashesForMissingValuesAndColoursTheActual) {
  auto release = std::make_shared<OVApplicationFCListModel>();
  release->eventTime = 1709471100000;
  release->actual = "2.0";
  release->actualNum = "2.0";
  release->previousNum = "1.9";
  auto popup = OVApplicationFCDetailLinePopupView::initWithModel(release);
  EXPECT_EQ(popup->timeView->valueLabel()->text(), "3/3/2024");
  EXPECT_EQ(popup->forecastView->valueLabel()->text(), "--");
  EXPECT_GE(ui::contrastRatio(popup->actualView->valueLabel()->textColor(), popup->backgroundColor()), ui::kTextContrast)
      << "the actual's colour, darkened as far as the popup's grey needs";
  EXPECT_NE(popup->actualView->valueLabel()->textColor(), popup->forecastView->valueLabel()->textColor());
  EXPECT_EQ(popup->frame().height(), 84);
  EXPECT_GT(popup->frame().width(), 16);
}

TEST_F(CalendarLineViewTest, TheLineIsRevealedOverASecond) {
  auto view = show(detailWith({"3", "2"}));
  EXPECT_LT(view->chartView->revealProgress(), 0.01);
  advance(0.5);
  EXPECT_NEAR(view->chartView->revealProgress(), 0.5, 0.01);
  advance(0.6);
  EXPECT_EQ(view->chartView->revealProgress(), 1);
}

}  // namespace
