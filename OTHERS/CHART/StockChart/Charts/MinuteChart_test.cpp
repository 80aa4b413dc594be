// The time-share chart: horizontal scale, bottom labels, range, average, axis texts and colours,
// the cross-hair's texts and timing, and the layer pool it redraws with.
#include "CHART/StockChart/Charts/MinuteChart.h"

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZCanvas.h"
#include "CHART/KZGraphics/Renderer/KZAxisRenderer.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"
#include "CHART/KZGraphics/Renderer/KZTextDrawing.h"
#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/Model/MATimeModel.h"
#include "CHART/StockChart/QueryView/CrissCrossQueryView.h"
#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "UIKit/Views/Label.h"
#include "support/ChartBars.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using S = ui::GestureRecognizerState;

class MinuteChartTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<MinuteChart> chart = MinuteChart::create({0, 0, 375, 220});
  static double wave(std::size_t i) { return 1.1 + 0.001 * std::sin(static_cast<double>(i) / 20.0); }
};

TEST_F(MinuteChartTest, SlotsSpreadTheDayAcrossTheWidth) {
  chart->setMinuteTimeArray(chartbars::points(240, wave), 240);
  chart->drawChart();
  EXPECT_NEAR(chart->pricePoints().front().x, 0, 1e-9);
  EXPECT_NEAR(chart->pricePoints().back().x, 375, 1e-9);
  chart->setMinuteTimeArray(chartbars::points(720, wave), 1440);
  chart->drawChart();
  EXPECT_NEAR(chart->pricePoints().back().x, 375 * 0.5, 2);

  const auto points = chartbars::points(1000, wave);
  chart->setMinuteTimeArray(points, 1440);
  const auto& labels = chart->bottomTitleArray();
  ASSERT_EQ(labels.size(), 7u);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(labels[k], points[k * 240]->kzTimeString()) << k;
  EXPECT_EQ(labels[5], "");
  EXPECT_EQ(labels[6], "");
  // A slot count below the number of points counts the points.
  chart->setMinuteTimeArray(chartbars::points(300, wave), 100);
  EXPECT_NEAR(chart->ratio(), 300.0 / 240, 1e-6);
}

TEST_F(MinuteChartTest, TheAverageIsAMeanSoFarThenOverThreeHundred) {
  const auto points = chartbars::points(301, [](std::size_t i) { return 1.0 + 0.001 * static_cast<double>(i); });
  const auto averages = MinuteChart::getMAObjTimeArray(points);
  const auto mean = [&](std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i <= to; ++i) sum += points[i]->kzTimePrice();
    return sum / static_cast<double>(to - from + 1);
  };
  EXPECT_DOUBLE_EQ(averages[0]->price, points[0]->kzTimePrice());
  EXPECT_NEAR(averages[299]->price, mean(0, 299), 1e-12);
  EXPECT_NEAR(averages[300]->price, mean(1, 300), 1e-12);
}

TEST_F(MinuteChartTest, AxisTextsFollowTheDigitsAndThePreviousClose) {
  struct Case {
    std::int64_t digits;
    std::vector<std::string> left;
  };
  const auto points = chartbars::points(10, [](std::size_t i) { return 1.1 + 0.003 * (i % 2 ? 1.0 : 0.0); });
  chart->setPreClosePrice("1.10100");
  chart->setMinuteTimeArray(points, 240);
  for (const Case& k : {Case{5, {"1.10300", "1.10200", "1.10100", "1.10000"}}, Case{0, {"1", "1", "1", "1"}},
                        Case{-1, {"1.103000", "1.102000", "1.101000", "1.100000"}}}) {
    chart->quotationDecimalPlaces = k.digits;
    chart->drawChart();
    EXPECT_EQ(chart->leftRenderer()->aryString, k.left) << k.digits;
  }
  const auto& colours = chart->leftRenderer()->colorAry;
  EXPECT_EQ(colours[0], chart->posColor);
  EXPECT_EQ(colours[2], chart->axisStringColor) << "the level of the previous close";
  EXPECT_EQ(colours[3], chart->negColor);
  EXPECT_EQ(chart->rightRenderer()->aryString.size(), 4u);

  chart->setMinuteTimeArray({}, 240);
  chart->drawChart();
  EXPECT_TRUE(chart->rightRenderer()->aryString.empty()) << "no changes on an empty day";
  EXPECT_EQ(chart->bottomTitleArray(), (std::vector<std::string>{"08:00", ""}));
  EXPECT_TRUE(chart->latestPriceLabel()->isHidden());
}

// The previous close often arrives after the day's points: the change axis then counts from it,
// not from the first point, without waiting for a tick.
TEST_F(MinuteChartTest, APreviousCloseArrivingLateRedrawsTheChangeAxis) {
  chart->quotationDecimalPlaces = 0;
  chart->setMinuteTimeArray(chartbars::points(10, [](std::size_t i) { return 39137.0 - 2.0 * double(i); }), 240);
  chart->drawChart();
  const auto before = chart->rightRenderer()->aryString;
  chart->setPreClosePrice("39118");
  const auto& left = chart->leftRenderer()->aryString;
  EXPECT_EQ(chart->rightRenderer()->aryString, percentageStringWithBase(left, 39118));
  EXPECT_NE(chart->rightRenderer()->aryString, before);
}

// The latest price's tag and dashed line leave the axis texts readable: no left text lies under
// the tag (its digits peeked out above it), and the line ends before the right text on its level.
// A price between two levels keeps every text.
TEST_F(MinuteChartTest, TheLatestPriceTagAndLineLeaveTheAxisTextsReadable) {
  chart->quotationDecimalPlaces = 5;
  chart->setPreClosePrice("1.10100");
  const auto textBox = [](const KZAxisRenderer& axis, const KZAxisRenderer::PlacedText& t) {
    return ui::Rect{t.origin, kzTextLayout(t.text, axis.strFont())->size()};
  };
  struct Case {
    const char* name;
    double last;
    bool leftTextGoes;
  };
  for (const Case& c : {Case{"at the top level", 1.103, true}, Case{"at the bottom level", 1.100, true},
                        Case{"between two levels", 1.1015, false}}) {
    SCOPED_TRACE(c.name);
    chart->setMinuteTimeArray(chartbars::points(10, [&](std::size_t i) { return i == 9 ? c.last : i % 2 ? 1.103 : 1.100; }), 240);
    chart->drawChart();
    const auto& left = *chart->leftRenderer();
    const auto placed = left.placedTexts();
    EXPECT_EQ(placed.size() + (c.leftTextGoes ? 1 : 0), left.aryString.size());
    const ui::Rect tag = chart->latestPriceLabel()->frame();
    for (const auto& t : placed) EXPECT_FALSE(textBox(left, t).intersects(tag)) << t.text;
    const auto& bottom = *chart->bottomRenderer();
    for (const auto& t : bottom.placedTexts()) EXPECT_FALSE(textBox(bottom, t).intersects(tag)) << t.text;
    EXPECT_GE(bottom.placedTexts().size() + 1, bottom.aryString.size()) << "only a time under the tag goes";
    const auto& right = *chart->rightRenderer();
    const ui::Rect line = chart->latestPriceDashLine()->frame();
    EXPECT_GT(line.width(), 375 / 2.0);
    for (const auto& t : right.placedTexts()) EXPECT_FALSE(textBox(right, t).intersects(line)) << t.text;
    EXPECT_EQ(right.placedTexts().size(), right.aryString.size()) << "every change text stays";
  }
}

// The price and change texts stand inside the pane where the lines pass: painted under them, a
// crossing line made a price unreadable. After every redraw, a fresh one and a tick's, the layer
// holding the axes' texts is painted after every line.
TEST_F(MinuteChartTest, TheAxisTextsArePaintedOverTheLines) {
  auto points = chartbars::points(120, wave);
  chart->setMinuteTimeArray(points, 240);
  for (int redraw = 0; redraw < 2; ++redraw) {
    SCOPED_TRACE(redraw);
    chart->drawChart();
    const auto& layers = chart->sublayers();
    const auto holds = [](const ui::Layer& layer, const KZRenderProtocol* renderer) {
      const auto* canvas = dynamic_cast<const KZCanvas*>(&layer);
      if (!canvas) return false;
      for (const auto& r : canvas->aryRenderer())
        if (r.get() == renderer) return true;
      return false;
    };
    std::size_t lastLine = 0, texts = layers.size();
    for (std::size_t i = 0; i < layers.size(); ++i) {
      for (const auto& line : chart->visibleLayers())
        if (layers[i] == line) lastLine = i;
      if (holds(*layers[i], chart->leftRenderer().get())) {
        EXPECT_TRUE(holds(*layers[i], chart->rightRenderer().get()));
        texts = i;
      }
    }
    ASSERT_FALSE(chart->visibleLayers().empty());
    ASSERT_LT(texts, layers.size()) << "the axes' texts are painted";
    EXPECT_GT(texts, lastLine);
    points.back()->price = chartbars::price(points.back()->kzTimePrice() + 0.0001);
    chart->lastMinuteTimeChanged();
  }
}

TEST_F(MinuteChartTest, CrossHairShowsThePointAndHidesTwoSecondsAfterRelease) {
  const auto points = chartbars::points(240, wave);
  chart->setPreClosePrice(points[0]->price);
  chart->setMinuteTimeArray(points, 240);
  chart->drawChart();
  const auto& view = *chart->queryPriceView();
  chart->longPressViewOnGesturer(S::Began, {0.4, 50});
  EXPECT_FALSE(view.isHidden());
  EXPECT_EQ(view.yAxisLable()->string, points[0]->price);
  EXPECT_EQ(view.yRationLable()->string, "0.00%") << "no move carries no sign";
  // The newest point lies on the right edge and still shows its own price.
  chart->longPressViewOnGesturer(S::Changed, {374.9, 50});
  EXPECT_EQ(view.yAxisLable()->string, points.back()->price);
  // The lowest point lies on the bottom edge.
  std::size_t low = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (points[i]->kzTimePrice() < points[low]->kzTimePrice()) low = i;
  chart->longPressViewOnGesturer(S::Changed, {(static_cast<double>(low) + 0.5) * 375.0 / 240, 50});
  EXPECT_EQ(view.yAxisLable()->string, points[low]->price);
  EXPECT_EQ(view.yRationLable()->string.front(), '-');
  chart->longPressViewOnGesturer(S::Cancelled, {10, 50});
  advance(1.9);
  EXPECT_FALSE(view.isHidden());
  advance(0.2);
  EXPECT_TRUE(view.isHidden()) << "a cancelled press hides like a released one";
}

TEST_F(MinuteChartTest, RedrawsReuseTheirPoolLayers) {
  const auto points = chartbars::points(60, wave);
  chart->setMinuteTimeArray(points, 240);
  chart->drawChart();
  const auto first = chart->visibleLayers();
  ASSERT_EQ(first.size(), 3u);
  chart->BaseChart::drawChart();
  EXPECT_TRUE(chart->visibleLayers().empty());
  EXPECT_EQ(chart->idleLayers().size(), 3u);
  chart->drawChart();
  EXPECT_EQ(chart->visibleLayers(), first) << "the same layer in the same role";
}

}  // namespace

namespace {

// A tick on the newest point works that point out alone, and a new point is read alone; the chart
// must come out as one given the whole day afresh: ticks inside the range, ones that widen it, a
// new minute, on a day shorter and longer than the average's 300 points.
TEST_F(MinuteChartTest, TicksOnTheNewestPointDrawWhatAFreshChartDraws) {
  for (std::size_t count : {std::size_t{40}, std::size_t{700}}) {
    SCOPED_TRACE(count);
    auto points = chartbars::points(count, wave);
    chart->setPreClosePrice("1.1");
    chart->quotationDecimalPlaces = 5;
    chart->setMinuteTimeArray(points, 1440);
    chart->drawChart();
    for (double move : {0.00004, -0.0003, 0.004, -0.009, 0.00001, 0.0002, -0.0001}) {
      points.back()->price = chartbars::price(points.back()->kzTimePrice() + move);
      if (move == 0.0002) {  // a new minute after a tick on the last one
        auto next = chartbars::points(1, [&](std::size_t) { return points.back()->kzTimePrice() + move; }, points.back()->time + 60000);
        points.push_back(next.front());
        chart->appendMinuteTime(points.back());
      } else {
        chart->lastMinuteTimeChanged();
      }
      chart->drawChart();
      auto fresh = MinuteChart::create({0, 0, 375, 220});
      fresh->setPreClosePrice("1.1");
      fresh->quotationDecimalPlaces = 5;
      fresh->setMinuteTimeArray(points, 1440);
      fresh->drawChart();
      EXPECT_EQ(chart->KTimeChartMaxPrice(), fresh->KTimeChartMaxPrice()) << move;
      EXPECT_EQ(chart->KTimeChartMinPrice(), fresh->KTimeChartMinPrice()) << move;
      EXPECT_EQ(chart->pricePoints(), fresh->pricePoints()) << move;
      ASSERT_EQ(chart->objMATimeAry().size(), fresh->objMATimeAry().size());
      for (std::size_t i = 0; i < fresh->objMATimeAry().size(); ++i)
        ASSERT_EQ(chart->objMATimeAry()[i]->price, fresh->objMATimeAry()[i]->price) << move << " at " << i;
      EXPECT_EQ(chart->bottomTitleArray(), fresh->bottomTitleArray()) << move;
      EXPECT_EQ(chart->leftRenderer()->aryString, fresh->leftRenderer()->aryString) << move;
      EXPECT_EQ(chart->rightRenderer()->aryString, fresh->rightRenderer()->aryString) << move;
      EXPECT_EQ(chart->latestPriceLabel()->text(), points.back()->price);
      EXPECT_EQ(chart->latestPriceDashLine()->frame(), fresh->latestPriceDashLine()->frame()) << move;
    }
  }
}

}  // namespace
