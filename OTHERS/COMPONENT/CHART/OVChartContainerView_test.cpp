// The chart container: live prices merged into the current bar or opening the next one at the
// period's boundary (fixed periods from the last bar, months by the calendar), the time-share
// line's own minutes, scrolling after a new bar, axis date styles, the OHLC lines, the three
// styles' arrangement and the indicator controls.
#include "COMPONENT/CHART/OVChartContainerView.h"

#include "CHART/KZGraphics/DataScaler/DBarScaler.h"
#include "CHART/KZGraphics/DataScaler/DKLineScaler.h"
#include "CHART/KZGraphics/Renderer/KZAxisRenderer.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"

#include "CHART/Model/KLineData.h"
#include "CHART/Model/TimeModel.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "CHART/StockChart/Charts/MinuteChart.h"
#include "COMPONENT/CHART/OVChartIndexTable.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/CHART/OVMarketsSegmentView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/FrameRenderer.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/SegmentedControl.h"
#include "support/ChartBars.h"
#include "support/PixelsApart.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kHour = 3600000, kDay = 86400000, kMinute = 60000;
// 2024-01-01 00:00 UTC, a Monday.
constexpr double kJan1 = 1704067200000;

std::vector<OVKLineTypeModel> symbolPageTypes() {
  auto types = OVKLineTypeModel::defaultLineTypeArray();
  types.insert(types.begin(), OVKLineTypeModel::timeTypeModel());
  return types;
}

// The cases write a bar's prices in open, high, low, close order.
std::shared_ptr<KLineData> makeBar(const std::string& o, const std::string& h, const std::string& l, const std::string& c,
                                   double t, int64_t volume = 7) {
  return chartbars::bar(o, c, h, l, t, volume);
}

class ChartContainerTest : public ::testing::Test {
 protected:
  std::shared_ptr<OVChartContainerView> make(uint64_t style, const ui::Rect& frame = {0, 0, 375, 370}) {
    auto view = OVChartContainerView::initWithFrame(frame, style == 0 ? OVKLineTypeModel::defaultLineTypeArray() : symbolPageTypes(), style);
    view->itemClickedBlock = [this](OVChartContainerView&, const OVKLineTypeModel& m) { reported.push_back(m.code); };
    view->eventBlock = [this](OVChartContainerView&, int64_t e) { events.push_back(e); };
    view->layoutIfNeeded();
    return view;
  }
  // The container on `code`, holding the fixture's bars.
  std::shared_ptr<OVChartContainerView> withBars(const std::string& code, std::vector<std::shared_ptr<KLineData>> bars,
                                                 uint64_t style = 2) {
    auto view = make(style);
    view->timeView()->changeQrnKLineViewsTimeModeOfTheCode(code);
    view->updateQrnKLineInChartViewUsingData(bars, true);
    reported.clear();
    return view;
  }

  testsupport::TemporaryDataRoot root;
  std::vector<std::string> reported;
  std::vector<int64_t> events;
};

struct MergeCase {
  const char* name;
  double offset;  // from the last bar's start
  const char* price;
  size_t bars;
  double start;  // of the last bar, from the fixture's last start
  const char *o, *h, *l, *c;
  int64_t volume;
};

TEST_F(ChartContainerTest, HourPricesMergeIntoTheBarOrOpenTheNext) {
  const double B = kJan1 + 5 * kHour;
  const MergeCase cases[] = {
      {"last millisecond merges", 3599999, "1.0990", 6, 0, "1.0900", "1.10", "1.08", "1.0990", 7},
      {"earlier than the bar merges", -5000, "1.0970", 6, 0, "1.0900", "1.10", "1.08", "1.0970", 7},
      {"equal to the high leaves it", 60000, "1.1", 6, 0, "1.0900", "1.10", "1.08", "1.1", 7},
      {"above the high raises it", 60000, "1.1200", 6, 0, "1.0900", "1.1200", "1.08", "1.1200", 7},
      {"below the low lowers it", 60000, "1.0700", 6, 0, "1.0900", "1.10", "1.0700", "1.0700", 7},
      {"the hour opens a bar", 3600000, "1.0995", 7, kHour, "1.0995", "1.0995", "1.0995", "1.0995", 0},
      {"a gap opens at its own hour", 3 * kHour + 1234, "1.0995", 7, 3 * kHour, "1.0995", "1.0995", "1.0995", "1.0995", 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    auto bars = chartbars::wave(5, kJan1, kHour);
    bars.push_back(makeBar("1.0900", "1.10", "1.08", "1.0950", B));
    auto view = withBars("MINUTE60", bars);
    view->onReceivedLatestQuotation(k.price, B + k.offset, 1);
    const auto& now = view->lineChart()->kLineArray();
    ASSERT_EQ(now.size(), k.bars);
    const auto& last = *now.back();
    EXPECT_EQ(last.time, B + k.start);
    EXPECT_EQ(last.openPrice, k.o);
    EXPECT_EQ(last.highestPrice, k.h);
    EXPECT_EQ(last.lowestPrice, k.l);
    EXPECT_EQ(last.closePrice, k.c);
    EXPECT_EQ(last.newvol, k.volume);
    if (k.bars == 7) { EXPECT_EQ(now[5]->closePrice, "1.0950") << "the old bar stays as it was"; }
  }
}

struct BoundaryCase {
  const char* code;
  double last;  // start of the last bar; 0: no bar
  double tick;
  double expectedStart;
};

TEST_F(ChartContainerTest, NewBarsStartOnThePeriodsBoundaryAcrossWeekAndMonthEnds) {
  const double fri = kJan1 + 4 * kDay, sun = kJan1 + 6 * kDay, mon = kJan1 + 7 * kDay;
  const double feb1 = kJan1 + 31 * kDay, mar1 = feb1 + 29 * kDay;
  const BoundaryCase cases[] = {
      {"MINUTE1", fri + 23 * kHour + 59 * kMinute, mon + 30000, mon},
      {"MINUTE1", fri, fri + 59999, fri},
      {"MINUTE5", fri + 23 * kHour + 55 * kMinute, mon + 7 * kMinute + 10000, mon + 5 * kMinute},
      {"MINUTE60", fri + 23 * kHour, mon + kHour + 30 * kMinute, mon + kHour},
      // A four-hour grid from 22:00, which the epoch's grid would put two hours off.
      {"HOUR4", fri + 22 * kHour, sun + 23 * kHour + 30 * kMinute, sun + 22 * kHour},
      {"DAY", kJan1 + 3 * kDay + 22 * kHour, sun + 21 * kHour + 59 * kMinute, kJan1 + 5 * kDay + 22 * kHour},
      {"DAY", fri, fri + kDay - 1, fri},
      {"WEEK", kJan1, mon - 1, kJan1},
      {"WEEK", kJan1, mon, mon},
      {"MONTH", kJan1, kJan1 + 30 * kDay + 12 * kHour, kJan1},
      {"MONTH", kJan1, feb1, feb1},
      {"MONTH", kJan1, mar1 + 14 * kDay, mar1},
      {"MONTH", feb1, mar1 - 1, feb1},
      // Without a bar the first price counts from 1970.
      {"MINUTE60", 0, mon + kHour + 30 * kMinute + 0.5, mon + kHour},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.code) + " at " + std::to_string(k.tick));
    std::vector<std::shared_ptr<KLineData>> bars;
    if (k.last > 0) bars.push_back(makeBar("1.1", "1.1", "1.1", "1.1", k.last));
    auto view = withBars(k.code, bars);
    view->onReceivedLatestQuotation("1.2", k.tick, 0);
    const auto& now = view->lineChart()->kLineArray();
    ASSERT_FALSE(now.empty());
    EXPECT_EQ(now.back()->time, k.expectedStart);
    EXPECT_EQ(now.size(), k.expectedStart == k.last ? 1u : bars.size() + 1);
  }
}

TEST_F(ChartContainerTest, TimeSharePointsFollowTheirOwnMinute) {
  auto view = make(2);
  ASSERT_TRUE(view->timeView()->selectedTimeViewModel()->isTLine);
  // The day so far ends with the current minute; the bars are of another period.
  const double start = kJan1 + 8 * kHour;
  view->updateQrnMinuteLineInChartViewUsingData(chartbars::points(30, [](size_t) { return 1.1; }, start), 1440);
  view->updateQrnKLineInChartViewUsingData(chartbars::wave(3, kJan1, kDay), true);
  const double lastMinute = start + 29 * kMinute;

  view->onReceivedLatestQuotation("1.2345", lastMinute + 20000, 1);
  const auto& points = view->minuteChart()->objTimeAry();
  ASSERT_EQ(points.size(), 30u) << "no second point for the current minute";
  EXPECT_EQ(points.back()->price, "1.2345");

  view->onReceivedLatestQuotation("1.2350", lastMinute + kMinute + 5, 1);
  ASSERT_EQ(view->minuteChart()->objTimeAry().size(), 31u);
  EXPECT_EQ(view->minuteChart()->objTimeAry().back()->time, lastMinute + kMinute);
  EXPECT_EQ(view->minuteChart()->objTimeAry().back()->price, "1.2350");
  EXPECT_EQ(view->minuteChartTotalCount(), 1440);
}

TEST_F(ChartContainerTest, AKLinePeriodGivesTheHiddenLineAPointAtEachBarOpening) {
  auto view = withBars("MINUTE60", {makeBar("1.1", "1.1", "1.1", "1.1", kJan1)});
  view->onReceivedLatestQuotation("1.11", kJan1 + 10, 1);
  EXPECT_TRUE(view->minuteChart()->objTimeAry().empty()) << "a merge with no point touches only the bars";
  view->onReceivedLatestQuotation("1.12", kJan1 + kHour + 10, 1);
  ASSERT_EQ(view->minuteChart()->objTimeAry().size(), 1u);
  EXPECT_EQ(view->minuteChart()->objTimeAry().back()->time, kJan1 + kHour);
  view->onReceivedLatestQuotation("1.13", kJan1 + kHour + 20, 1);
  EXPECT_EQ(view->minuteChart()->objTimeAry().back()->price, "1.13");
}

TEST_F(ChartContainerTest, OnlyANewBarScrollsLeftWhileAllFitAndRightOtherwise) {
  struct Case {
    size_t bars;
    double offset;  // from the last bar's start
    const char* expected;
  } cases[] = {{40, kHour, "left"}, {100, kHour, "right"}, {100, 10, "kept"}, {40, 10, "kept"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.bars) + " bars, " + k.expected);
    auto view = withBars("MINUTE60", chartbars::wave(k.bars, kJan1, kHour));
    auto& chart = *view->lineChart();
    ASSERT_EQ(chart.kLineCountVisibale, 60);
    auto& scroll = *chart.scrollView();
    scroll.setContentOffset({37, 0}, false);
    view->onReceivedLatestQuotation("1.1", chart.kLineArray().back()->time + k.offset, 1);
    const double right = scroll.contentSize().width - scroll.bounds().width() + scroll.contentInset().right;
    const double expected = std::string(k.expected) == "left" ? 0 : std::string(k.expected) == "right" ? right : 37;
    EXPECT_DOUBLE_EQ(scroll.contentOffset().x, expected);
  }
}

TEST_F(ChartContainerTest, DateStyleFollowsThePeriodCode) {
  const std::pair<const char*, uint64_t> cases[] = {{"DAY", 1},      {"WEEK", 2},     {"MONTH", 3},
                                                    {"HOUR4", 0},    {"MINUTE60", 0}, {"MINUTE1", 0}};
  for (const auto& [code, style] : cases) {
    SCOPED_TRACE(code);
    auto view = withBars(code, chartbars::wave(10));
    EXPECT_EQ(view->lineChart()->kStyle(), style);
  }
}

TEST_F(ChartContainerTest, StyledOhlcLineEndsWithTheChangeInItsColour) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  struct Case {
    const char *preClose, *close, *tail;
    ui::Color colour;
  } cases[] = {{"1.2000", "1.2050", "(+0.005)", theme.increasePriceColor},
               {"1.2050", "1.2050", "(0)", theme.decreasePriceColor},
               {"1.2100", "1.2050", "(-0.005)", theme.decreasePriceColor},
               {"", "1.2050", "(+1.205)", theme.increasePriceColor}};
  auto view = make(2);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.tail);
    view->setPreClosePrice(k.preClose);
    const auto text = view->styledOpenCloseHighLow(*makeBar("1.2001", "1.2060", "1.1990", k.close, kJan1));
    EXPECT_EQ(text.string(), std::string("Open 1.2001  Close ") + k.close + "  High 1.2060  Low 1.1990  " + k.tail);
    EXPECT_EQ(text.attributesAt(text.length() - 1).foregroundColor, k.colour);
    EXPECT_EQ(text.attributesAt(0).foregroundColor, theme.subTitleColor);
    EXPECT_EQ(text.attributesAt(5).foregroundColor, ui::Color::fromHex("2E345B"));
  }
  EXPECT_EQ(view->minuteChart()->preClosePrice(), "") << "the previous close goes on to the time-share chart";
}

TEST_F(ChartContainerTest, PortraitContainerIsArrangedAroundItsSegments) {
  auto view = make(2);
  EXPECT_EQ(view->timeView()->frame(), ui::Rect(0, 0, 375, 30));
  EXPECT_EQ(view->lineChartSegment()->frame(), ui::Rect(10, 40, 355, 28));
  EXPECT_EQ(view->lineChart()->frame(), ui::Rect(0, 80, 375, 282));
  EXPECT_DOUBLE_EQ(view->volumeSegment()->frame().origin.y, 80 + 282 * 0.55 + 15);
  EXPECT_EQ(view->bottomStrip()->frame(), ui::Rect(0, 362, 375, 8));
  EXPECT_EQ(view->bottomStrip()->backgroundColor(), OVApplicationThemeManager::sharedManager().backgroundColor_new);
  EXPECT_DOUBLE_EQ(view->lineChart()->kLineProportion, 0.55);
  EXPECT_DOUBLE_EQ(view->lineChart()->offsetForLineAndVolume, 40);
  EXPECT_EQ(view->minuteChart()->frame().origin.y, 30);
  EXPECT_EQ(view->minuteChart()->frame().maxY(), view->lineChart()->frame().maxY());

  for (const ui::Rect frame : {ui::Rect(0, 0, 375, 420), ui::Rect(0, 50, 320, 300)}) {
    view->setFrame(frame);
    view->layoutIfNeeded();
    const ui::Rect chart = view->lineChart()->frame();
    EXPECT_GE(chart.minY(), view->lineChartSegment()->frame().maxY()) << "the chart stays below the segments";
    EXPECT_EQ(chart.maxY(), frame.height() - 8) << "and above the strip";
    EXPECT_EQ(chart.width(), frame.width());
  }
}

TEST_F(ChartContainerTest, CompactAndLandscapeStylesPlaceTheirOwnViews) {
  auto compact = make(0);
  EXPECT_EQ(compact->highLabel()->frame(), ui::Rect(5, 0, 365, 12));
  EXPECT_EQ(compact->timeView()->frame(), ui::Rect(0, 340, 375, 30));
  EXPECT_EQ(compact->lineChart()->frame(), ui::Rect(0, 12, 375, 328));
  EXPECT_FALSE(compact->minuteChart()->superview()) << "no time-share chart in the compact layout";
  EXPECT_FALSE(compact->lineChart()->isHidden());

  auto landscape = make(3, {0, 0, 700, 300});
  EXPECT_EQ(landscape->timeView()->frame(), ui::Rect(0, 0, 660, 30));
  EXPECT_EQ(landscape->separator()->frame(), ui::Rect(0, 30, 700, 1));
  EXPECT_EQ(landscape->indexTableView()->ui::View::frame(), ui::Rect(659, 31, 40, 269));
  EXPECT_EQ(landscape->settingButton()->frame(), ui::Rect(659, 0, 40, 30));
  EXPECT_EQ(landscape->lineChart()->frame(), ui::Rect(0, 31, 660, 269));
  EXPECT_EQ(landscape->textLabel()->frame(), landscape->timeView()->frame());
  EXPECT_DOUBLE_EQ(landscape->lineChart()->kLineProportion, 0.6);
}

TEST_F(ChartContainerTest, PeriodSwitchShowsTheRightChartAndLandscapeControls) {
  auto view = make(3, {0, 0, 700, 300});
  EXPECT_TRUE(reported.empty()) << "creation reports nothing";
  EXPECT_FALSE(view->minuteChart()->isHidden());
  EXPECT_TRUE(view->lineChart()->isHidden());
  EXPECT_TRUE(view->indexTableView()->isHidden());
  EXPECT_TRUE(view->settingButton()->isHidden());

  view->timeView()->changeQrnKLineViewsTimeModeOfTheCode("HOUR4");
  EXPECT_EQ(reported, std::vector<std::string>{"HOUR4"});
  EXPECT_TRUE(view->minuteChart()->isHidden());
  EXPECT_FALSE(view->lineChart()->isHidden());
  EXPECT_FALSE(view->indexTableView()->isHidden());
  EXPECT_FALSE(view->settingButton()->isHidden());

  view->timeView()->changeQrnKLineViewsTimeModeOfTheCode("HOUR4");
  EXPECT_EQ(reported.size(), 1u) << "the selected tab again reports nothing";
  view->timeView()->updateQrnKLineViewTimeModeOfLocationIndex(0);
  EXPECT_TRUE(view->indexTableView()->isHidden());
  EXPECT_TRUE(view->settingButton()->isHidden());

  auto portrait = make(2);
  portrait->timeView()->changeQrnKLineViewsTimeModeOfTheCode("DAY");
  EXPECT_TRUE(portrait->indexTableView() == nullptr || portrait->indexTableView()->isHidden());
}

TEST_F(ChartContainerTest, LongPressShowsTheStyledLineInPlaceOfSegmentsOrTabs) {
  const auto bars = chartbars::wave(20);
  auto portrait = withBars("MINUTE60", bars);
  auto& segments = *portrait->lineChartSegment();
  segments.segment()->setSelectedSegmentIndex(1);
  segments.segment()->sendActionsForControlEvents(ui::ControlEventValueChanged);
  EXPECT_EQ(portrait->lineChart()->kLineIndexIndexName(), "EMA");
  portrait->lineChart()->longPressStateBlock(true);
  portrait->lineChart()->longPressBlock(*portrait->lineChart(), 3, bars[3]);
  EXPECT_TRUE(segments.showText());
  EXPECT_FALSE(segments.textLabel()->isHidden());
  ASSERT_TRUE(segments.textLabel()->attributedText());
  EXPECT_EQ(segments.textLabel()->attributedText()->string(), portrait->styledOpenCloseHighLow(*bars[3]).string());
  portrait->onReceivedLatestQuotation("1.3", bars.back()->time + 10, 1);
  EXPECT_EQ(segments.textLabel()->attributedText()->string(), portrait->styledOpenCloseHighLow(*bars[3]).string())
      << "data updates leave the styled line";
  portrait->lineChart()->longPressStateBlock(false);
  EXPECT_TRUE(segments.textLabel()->isHidden());
  EXPECT_EQ(segments.segment()->selectedSegmentIndex(), 1);

  auto landscape = withBars("MINUTE60", bars, 3);
  landscape->lineChart()->longPressStateBlock(true);
  landscape->lineChart()->longPressBlock(*landscape->lineChart(), 2, bars[2]);
  EXPECT_FALSE(landscape->textLabel()->isHidden());
  EXPECT_EQ(landscape->textLabel()->attributedText()->string(), landscape->styledOpenCloseHighLow(*bars[2]).string());
  landscape->lineChart()->longPressStateBlock(false);
  EXPECT_TRUE(landscape->textLabel()->isHidden());
}

TEST_F(ChartContainerTest, CompactOhlcLineHoldsTheBarUnderTheFingerUntilThePressEnds) {
  const auto bars = chartbars::wave(20);
  auto view = withBars("MINUTE60", bars, 0);
  const auto line = [](const KLineData& b) {
    return "High " + b.highestPrice + " Open " + b.openPrice + " Low " + b.lowestPrice + " Close " + b.closePrice;
  };
  EXPECT_EQ(view->highLabel()->text(), line(*bars.back()));
  auto& chart = *view->lineChart();
  chart.isLongPressing = true;
  chart.longPressBlock(chart, 4, bars[4]);
  view->onReceivedLatestQuotation("1.3", bars.back()->time + 10, 1);
  EXPECT_EQ(view->highLabel()->text(), line(*bars[4]));
  chart.isLongPressing = false;
  view->onReceivedLatestQuotation("1.31", bars.back()->time + 20, 1);
  EXPECT_EQ(view->highLabel()->text(), line(*bars.back()));
  EXPECT_EQ(bars.back()->closePrice, "1.31");

  view->updateQrnKLineInChartViewUsingData({}, true);
  EXPECT_EQ(view->highLabel()->text(), line(*bars.back())) << "an empty array leaves the line";
  view->p_updateOpenCloseHighLow(nullptr);
  EXPECT_EQ(view->highLabel()->text(), "");
}

TEST_F(ChartContainerTest, EventsReachTheHostOnlyWhileItLives) {
  auto view = make(3, {0, 0, 700, 300});
  view->lineChart()->tapBlock(*view->lineChart());
  view->settingButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  view->indexTableView()->onSettingButtonClicked();
  EXPECT_EQ(events, (std::vector<int64_t>{1, 2, 2}));

  auto chart = view->lineChart();
  auto table = view->indexTableView();
  view.reset();
  chart->tapBlock(*chart);
  table->onSettingButtonClicked();
  EXPECT_EQ(events.size(), 3u) << "a released container is told nothing";
}

using testsupport::pixelsApartBeyond;

// Live prices through the portrait page's container redraw over the window's kept picture only
// what they moved: ticks that keep both value ranges (the newest bar's column, the price line, the
// titles), ones that move the lower pane's range alone (that pane too, the candles staying), ones
// that move the price range (all of it) and new bars, drawn once where the chart scrolls to them.
// After each, the window holds what a fresh container drawn from the same bars gives.
TEST_F(ChartContainerTest, LiveTicksLeaveTheWindowAsAFreshContainerDrawsIt) {
  constexpr int kRounding = 40;
  auto view = withBars("MINUTE60", chartbars::wave(200, kJan1, kHour));
  KLineChart& chart = *view->lineChart();
  chart.scrollChartToRightAnimated(false);
  ui::FrameRenderer window(*view, 2);
  window.renderFrame();
  const double whole = view->bounds().width() * view->bounds().height();
  enum Kind { kKept, kLowerOnly, kPriceRange, kNewBar };
  std::set<std::string> seen;
  double t = chart.kLineArray().back()->time + 1000;
  bool newBarBefore = false;  // the new bar scrolled the window: the next tick may still draw narrowly
  struct Tick {
    double by;
    bool newBar = false;
  };
  for (const Tick& k : {Tick{0.00001}, Tick{-0.00002}, Tick{0.0030}, Tick{-0.0031}, Tick{-0.0012}, Tick{-0.0003},
                        Tick{-0.0003}, Tick{0.00001}, Tick{0.0150}, Tick{-0.0150}, Tick{0.00002}, Tick{0.0002, true},
                        Tick{-0.00001}, Tick{0.00001}, Tick{-0.0004}, Tick{0.0001, true}, Tick{0.00001}}) {
    SCOPED_TRACE("a tick of " + std::to_string(k.by) + (k.newBar ? " opening a bar" : ""));
    const std::string max = chart.kLineScaler().max(), min = chart.kLineScaler().min();
    const double lowerMax = chart.volumScaler().max, lowerMin = chart.volumScaler().min();
    t = k.newBar ? std::floor(t / kHour + 1) * kHour + 1 : t + 1000;
    const bool up = k.by >= 0;
    view->onReceivedLatestQuotation(chartbars::price(std::stod(chart.kLineArray().back()->closePrice) + k.by), t, up);
    const double redrawn = window.renderFrame().area();
    const bool priceRange = max != chart.kLineScaler().max() || min != chart.kLineScaler().min();
    const bool lowerRange = lowerMax != chart.volumScaler().max || lowerMin != chart.volumScaler().min();
    const Kind kind = k.newBar ? kNewBar : priceRange ? kPriceRange : lowerRange ? kLowerOnly : kKept;
    const bool afterNewBar = std::exchange(newBarBefore, k.newBar);
    // Some ticks still redraw all (the first after a scroll, one that hides another axis text).
    if (kind == kKept && redrawn < whole * 0.3) seen.insert("kept, narrow");
    if (kind == kLowerOnly && redrawn < whole * 0.6) seen.insert("lower range, that pane");
    if (afterNewBar && kind != kPriceRange && redrawn < whole * 0.6) seen.insert("narrow after a new bar");
    if (kind == kPriceRange) seen.insert("price range");
    if (kind == kNewBar) seen.insert("new bar");

    auto fresh = make(2);
    fresh->timeView()->changeQrnKLineViewsTimeModeOfTheCode("MINUTE60");
    fresh->updateQrnKLineInChartViewUsingData(chart.kLineArray(), up);
    fresh->lineChart()->scrollChartToRightAnimated(false);
    EXPECT_EQ(pixelsApartBeyond(window.image(), ui::renderView(*fresh, 2), kRounding), 0);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"kept, narrow", "narrow after a new bar", "lower range, that pane", "price range", "new bar"}))
      << "the walk meets every kind of tick";
}

TEST_F(ChartContainerTest, HandsPricesAndDigitsOnToBothCharts) {
  auto view = make(2);
  view->setQuotationDecimalPlaces(5);
  view->setOpenPrice("1.08500");
  view->setPreClosePrice("1.08");
  EXPECT_EQ(view->lineChart()->quotationDecimalPlaces, 5);
  EXPECT_EQ(view->minuteChart()->quotationDecimalPlaces, 5);
  EXPECT_EQ(view->lineChart()->openPrice(), std::optional<std::string>("1.08500"));
  EXPECT_EQ(view->minuteChart()->preClosePrice(), "1.08");

  // Digits that arrive after the day's points rewrite the price axis: a whole-point index
  // shows no decimals.
  view->updateQrnMinuteLineInChartViewUsingData(chartbars::points(30, [](size_t i) { return 39120.0 + double(i); }), 1440);
  view->setQuotationDecimalPlaces(0);
  ASSERT_FALSE(view->minuteChart()->leftRenderer()->aryString.empty());
  for (const auto& label : view->minuteChart()->leftRenderer()->aryString)
    EXPECT_EQ(label.find('.'), std::string::npos) << label;

  view->updateQrnKLineInChartViewUsingData(chartbars::wave(5), true);
  view->clear();
  EXPECT_TRUE(view->lineChart()->kLineArray().empty());
  view->onReceivedLatestQuotation("1.2", kJan1 + 90 * kMinute, 1);
  EXPECT_EQ(view->lineChart()->kLineArray().size(), 1u) << "the first price after a clear opens a bar";
}


// The picture is kept only while the chart is on screen: none before a partial frame drew all of
// the pane, none once the chart is hidden or leaves the window, and one again when it is back.
TEST_F(ChartContainerTest, KeptPictureLastsWhileTheChartIsOnScreen) {
  auto screen = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 370));
  auto view = withBars("MINUTE60", chartbars::wave(200, kJan1, kHour));
  screen->addSubview(view);
  KLineChart& chart = *view->lineChart();
  chart.scrollChartToRightAnimated(false);
  ui::FrameRenderer window(*screen, 2);
  window.renderFrame();
  EXPECT_EQ(chart.keptPicture().bytes(), 0u) << "a whole frame takes none";
  // The whole chart redrawn in a part of the window, as a period switch does.
  chart.setNeedsDisplay();
  chart.scrollView()->setNeedsDisplay();
  window.renderFrame();
  const std::size_t kept = chart.keptPicture().bytes();
  EXPECT_GT(kept, 0u);
  chart.setHidden(true);
  EXPECT_EQ(chart.keptPicture().bytes(), 0u) << "hidden";
  chart.setHidden(false);
  window.renderFrame();
  EXPECT_EQ(chart.keptPicture().bytes(), kept);
  view->removeFromSuperview();
  EXPECT_EQ(chart.keptPicture().bytes(), 0u) << "off the window";
}

}  // namespace
