// The candlestick chart driven as its owner and a finger would: layout, the visible window,
// scrolling, snapping, the pull for older bars, pinching, the cross-hair, double taps,
// indicator switching and the decorations, on the manual clock.
#include "CHART/StockChart/Charts/KLineChart.h"

#include "CHART/KZGraphics/DataScaler/DBarScaler.h"
#include "CHART/KZGraphics/DataScaler/DKLineScaler.h"
#include "CHART/KZGraphics/DataScaler/DLineScaler.h"
#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/Renderer/KZAxisRenderer.h"
#include "CHART/KZGraphics/Renderer/KZLineRenderer.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"
#include "CHART/KZGraphics/Renderer/KZTextDrawing.h"
#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingManager.h"
#include "CHART/StockChart/QueryView/CrissCrossQueryView.h"
#include "UIKit/Drawing/FrameRenderer.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Label.h"
#include "support/ChartBars.h"
#include "support/PixelsApart.h"
#include "support/ManualClock.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace {

using S = ui::GestureRecognizerState;

class KLineChartTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<KLineChart> chart(std::size_t bars = 200, double proportion = 0.6) {
    auto c = KLineChart::create({0, 0, 375, 300});
    c->kLineProportion = proportion;
    c->setKLineArray(chartbars::wave(bars), 1);
    c->updateChart(true);
    return c;
  }
  double step(KLineChart& c) { return c.kLineScaler().shapeWidth + c.kLineScaler().shapeInterval; }
  testsupport::TemporaryDataRoot root;
};

TEST_F(KLineChartTest, PanesFollowTheProportion) {
  auto c = chart();
  EXPECT_EQ(c->redLineLayer()->frame().minY(), 15);
  EXPECT_NEAR(c->redLineLayer()->frame().height(), 141, 1e-9);
  const ui::Rect lower = c->volumFrame();
  EXPECT_NEAR(lower.minY(), 186, 1e-9);
  EXPECT_NEAR(lower.height(), 99, 1e-9);
  EXPECT_NEAR(lower.width(), step(*c) * 200, 1e-9);
  EXPECT_NEAR(step(*c), 5.4167, 1e-4);
  EXPECT_NEAR(c->kLineScaler().shapeWidth, 2.4167, 1e-4);
  EXPECT_NEAR(c->lableVolumIndex()->frame().minY(), 191, 1e-9);
  EXPECT_FALSE(c->lableVolumIndex()->isHidden());
  EXPECT_EQ(c->queryPriceView()->frame().height(), 285);

  auto full = chart(200, 1);
  EXPECT_TRUE(full->lableVolumIndex()->isHidden());
  EXPECT_EQ(full->queryPriceView()->frame().height(), 265);
}

TEST_F(KLineChartTest, AFlingSnapsToWholeBars) {
  auto c = chart();
  const double s = step(*c);
  for (double at : {2.6, 2.5, 3.4}) {
    c->scrollView()->setContentOffset({at * s, 0}, false);
    c->scrollViewDidEndDecelerating(*c->scrollView());
    EXPECT_NEAR(c->scrollView()->contentOffset().x, 3 * s, 1e-9) << at;
    EXPECT_EQ(c->visibleRange().location, 3) << at;
  }
}

TEST_F(KLineChartTest, PullingPastTheLeftEdgeAsksOnceForOlderBars) {
  auto c = chart();
  int asked = 0;
  c->RefreshBlock = [&] { ++asked; };
  const auto pull = [&](double x) {
    c->scrollView()->setContentOffset({x, 0}, false);
    c->scrollView()->setContentOffset({0, 0}, false);
  };
  pull(-39);
  EXPECT_EQ(asked, 0);
  pull(-41);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(c->isLoadingMore);
  pull(-60);
  EXPECT_EQ(asked, 1) << "no new request while loading";
  c->endLoadingState();
  pull(-60);
  EXPECT_EQ(asked, 2);
}

TEST_F(KLineChartTest, PinchKeepsTheBarUnderTheFingersAndStaysWithinBounds) {
  auto c = chart();
  const double s0 = step(*c);
  c->scrollView()->setContentOffset({80 * s0, 0}, false);
  // Fingers around bar 100 (20 bars into the window).
  const double meanX = 20.5 * s0;
  double scale = 1;
  c->pinchesViewOnGesturer(S::Began, scale, 2, meanX);
  EXPECT_EQ(c->zoomCenterIndex, 100u);
  const double screenX = (100.5) * s0 - c->scrollView()->contentOffset().x;
  scale *= 60.0 / 40;  // spread: 40 bars
  c->pinchesViewOnGesturer(S::Changed, scale, 2, meanX);
  EXPECT_EQ(c->kLineCountVisibale, 40);
  EXPECT_NEAR(100.5 * step(*c) - c->scrollView()->contentOffset().x, screenX, 1e-9);
  c->pinchesViewOnGesturer(S::Ended, scale, 2, meanX);
  EXPECT_TRUE(c->scrollView()->isScrollEnabled());

  struct Case {
    std::int64_t from;
    double ratio;
    std::int64_t want;
  };
  for (const Case& k : {Case{22, 22.0 / 18, 20}, Case{80, 0.5, 80}, Case{20, 2.0, 20}, Case{70, 0.5, 80}}) {
    c->kLineCountVisibale = k.from;
    double sc = 1;
    c->pinchesViewOnGesturer(S::Began, sc, 2, meanX);
    sc *= k.ratio;
    c->pinchesViewOnGesturer(S::Changed, sc, 2, meanX);
    EXPECT_EQ(c->kLineCountVisibale, k.want) << k.from << " by " << k.ratio;
    c->pinchesViewOnGesturer(S::Cancelled, sc, 2, meanX);
    EXPECT_TRUE(c->scrollView()->isScrollEnabled()) << "a cancelled pinch gives scrolling back";
  }
}

TEST_F(KLineChartTest, LongPressReportsTheBarAndHidesTwoSecondsAfterRelease) {
  auto c = chart();
  std::vector<std::int64_t> reported;
  std::vector<bool> states;
  c->longPressBlock = [&](KLineChart&, std::int64_t index, const std::shared_ptr<KLineData>&) { reported.push_back(index); };
  c->longPressStateBlock = [&](bool showing) { states.push_back(showing); };
  const double s = step(*c);
  c->longPressViewOnGesturer(S::Began, {5.5 * s, 60});
  EXPECT_EQ(reported.back(), 5);
  EXPECT_FALSE(c->queryPriceView()->isHidden());
  EXPECT_FALSE(c->scrollView()->isScrollEnabled());
  // The read-out is the candle scale's price at the horizontal line.
  EXPECT_EQ(c->queryPriceView()->yAxisLable()->string, c->kLineScaler().getPriceWithPoint({0, 75}));
  c->longPressViewOnGesturer(S::Ended, {5.5 * s, 60});
  advance(1.5);
  c->longPressViewOnGesturer(S::Began, {6.5 * s, 60});
  advance(1);
  EXPECT_FALSE(c->queryPriceView()->isHidden()) << "a new press keeps it shown";
  // A press the system cancels ends like a released one.
  c->longPressViewOnGesturer(S::Cancelled, {6.5 * s, 60});
  EXPECT_EQ(states, (std::vector<bool>{true, false, true, false}));
  advance(2.01);
  EXPECT_TRUE(c->queryPriceView()->isHidden());
  EXPECT_TRUE(c->scrollView()->isScrollEnabled());
  EXPECT_EQ(reported.back(), 199) << "the owner's header returns to the newest bar";
  EXPECT_EQ(c->pointConvertIndex(-s), 199);
  EXPECT_EQ(c->pointConvertIndex(-0.1), 0);
}

TEST_F(KLineChartTest, DoubleTapsCycleThePaneUnderTheFinger) {
  auto c = chart();
  std::vector<std::string> installed;
  c->indexChangeBlk = [&](const std::string& name) { installed.push_back(name); };
  for (int i = 0; i < 3; ++i) c->touchIndexLayer({20, 40});
  c->touchIndexLayer({20, 230});
  EXPECT_EQ(installed, (std::vector<std::string>{"EMA", "BOLL", "MA", "KDJ"}));
  int tapped = 0;
  c->tapBlock = [&](KLineChart&) { ++tapped; };
  c->touchIndexLayer({20, 40});
  EXPECT_EQ(tapped, 1);
  EXPECT_EQ(c->kLineIndexIndexName(), "MA");
}

TEST_F(KLineChartTest, SetIndexChangesOnlyThePaneThatListsTheName) {
  auto c = chart();
  struct Case {
    const char* name;
    const char* main;
    const char* lower;
  };
  for (const Case& k : {Case{"MACD", "MA", "MACD"}, Case{"RSI", "MA", "RSI"}, Case{"BOLL", "BOLL", "RSI"}, Case{"XYZ", "BOLL", "RSI"}}) {
    c->setIndex(k.name);
    EXPECT_EQ(c->kLineIndexIndexName(), k.main) << k.name;
    EXPECT_EQ(c->volumIndexIndexName(), k.lower) << k.name;
    EXPECT_EQ(c->kLineIndexLayer()->className(), std::string(k.main) + "Layer");
  }
}

// The MACD pane's axis runs through zero: every height of the pane labels its value, and one too
// small to show reads "0.00", never "-0.00"; the values below zero keep their minus.
TEST_F(KLineChartTest, TheMacdAxisLabelsNoNegativeZero) {
  // A slow wave of a few tenths: MACD swings a few hundredths either side of zero.
  std::vector<std::shared_ptr<KLineData>> bars;
  double last = 2000;
  for (int i = 0; i < 200; ++i) {
    const double close = 2000 + 0.4 * std::sin(i / 9.0);
    bars.push_back(chartbars::bar(last, close, std::max(last, close) + 0.05, std::min(last, close) - 0.05,
                                  1704067200000.0 + 3600000.0 * i));
    last = close;
  }
  auto c = KLineChart::create({0, 0, 375, 300});
  c->setKLineArray(bars, 2);
  c->setIndex("MACD");
  c->updateChart(true);
  const ui::Rect pane = c->redVolumLayer()->frame();
  std::set<std::string> labels;
  for (double y = pane.minY() + 1; y < pane.maxY(); y += 0.25) labels.insert(c->vAxisRenderer()->stringBlock(1, 5, {325, y}));
  EXPECT_TRUE(labels.contains("0.00")) << ::testing::PrintToString(labels);
  EXPECT_FALSE(labels.contains("-0.00")) << ::testing::PrintToString(labels);
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const std::string& l) { return l.starts_with("-0.0"); }))
      << "the pane reaches below zero: " << ::testing::PrintToString(labels);
}

TEST_F(KLineChartTest, ASettingChangeRebuildsBothLayers) {
  auto c = chart();
  auto ma = KLineSettingManager::sharedManager().indicatrorsWithCode("MA");
  ASSERT_TRUE(ma);
  const auto before = c->kLineIndexLayer();
  ma->items[0]->setTmpValue(7);
  ma->saveAllItemsSet();
  EXPECT_NE(c->kLineIndexLayer(), before);
  EXPECT_EQ(c->kLineIndexLayer()->titles()->front(), "MA7");
  EXPECT_NE(c->lableKLineIndex()->attributedText()->string().find("MA7:"), std::string::npos);
  ma->resetAllItems();
}

TEST_F(KLineChartTest, OnePaneRangeKeepsOverlaysAtTheirPrices) {
  auto c = chart();
  c->setIndex("BOLL");
  const auto& layer = *c->kLineIndexLayer();
  const double h = c->redLineLayer()->frame().height();
  const KZRange window = c->visibleRange();
  double top = kKZEmptyValue, bottom = kKZMinSearchStart;
  for (const auto& scaler : layer.aryLineScalar())
    for (std::int64_t i = window.location; i < window.location + window.length; ++i) {
      const ui::Point p = scaler->linePoints()[static_cast<std::size_t>(i)];
      top = std::max(top, -p.y), bottom = std::max(bottom == kKZMinSearchStart ? -1e9 : bottom, p.y);
      EXPECT_GE(p.y, -1e-6);
      EXPECT_LE(p.y, h + 1e-6);
    }
  // A band value drawn at the candle scale's height for the same price.
  const double band = kzRecordValue((*layer.datas())[static_cast<std::size_t>(window.location + 30)], "t");
  EXPECT_NEAR(layer.aryLineScalar()[1]->linePoints()[static_cast<std::size_t>(window.location + 30)].y,
              c->kLineScaler().getPointYWithPrice(band), 0.05);
  // The lower pane reads the range MACD drew with (below zero too).
  c->setIndex("MACD");
  EXPECT_LT(c->volumScaler().min(), 0);
}

TEST_F(KLineChartTest, AnEmptyListEmptiesTheCandlesAndTheMarks) {
  auto c = chart();
  c->setOpenPrice("1.10000");
  EXPECT_FALSE(c->redLineLayer()->path().empty());
  c->clear();
  c->updateChart(true);
  EXPECT_TRUE(c->redLineLayer()->path().empty());
  EXPECT_TRUE(c->greenLineLayer()->path().empty());
  EXPECT_TRUE(c->maxStingRender()->string.empty());
  EXPECT_TRUE(c->latestPriceStringRender()->string.empty());
  EXPECT_TRUE(c->openPriceStringRender()->string.empty());
  EXPECT_EQ(c->scrollView()->contentSize().width, 375);
  EXPECT_EQ(c->lableKLineIndex()->attributedText(), std::nullopt);
}

TEST_F(KLineChartTest, LatestAndOpeningLinesShowOnlyInsideThePane) {
  // Rising bars: the newest close is the window's highest price.
  std::vector<std::shared_ptr<KLineData>> bars;
  for (int i = 0; i < 30; ++i) {
    const double base = 1.1 + 0.001 * i;
    bars.push_back(chartbars::bar(base, base + 0.0008, base + 0.0008, base - 0.0002, 1704067200000.0 + 3600000.0 * i));
  }
  auto c = KLineChart::create({0, 0, 375, 300});
  c->setKLineArray(bars, 1);
  c->updateChart(true);
  EXPECT_EQ(c->latestPriceLineRender()->line.start.y, 15);
  EXPECT_EQ(c->latestPriceNameRender()->string, "Current");
  EXPECT_EQ(c->latestPriceStringRender()->string, bars.back()->closePrice);
  for (const char* open : {"0", "abc", "9.0"}) {
    c->setOpenPrice(open);
    EXPECT_TRUE(c->openPriceStringRender()->string.empty()) << open;
  }
  c->setOpenPrice("1.11000");
  EXPECT_EQ(c->openPriceNameRender()->string, "Opening");
  // With room on its right the high mark starts at the candle; near the strip it ends there.
  EXPECT_EQ(c->maxStingRender()->string, "←" + bars.back()->highestPrice);
  c->kLineCountVisibale = 31;
  c->updateChart(true);
  EXPECT_EQ(c->maxStingRender()->string, bars.back()->highestPrice + "→");
  EXPECT_EQ(c->minStringRender()->string, "←" + bars.front()->lowestPrice);
  // No text at the top tick of either axis.
  const auto texts = c->kAxisRenderer()->placedTexts([](const std::string&) { return ui::Size{30, 10}; });
  ASSERT_FALSE(texts.empty());
  for (const auto& t : texts) EXPECT_FALSE(t.text.empty());
  EXPECT_EQ(c->kAxisRenderer()->stringBlock(0, 5, {325, 15}), "");
  EXPECT_EQ(c->vAxisRenderer()->stringBlock(0, 5, {325, 186}), "");
}

TEST_F(KLineChartTest, PriceBoxesHideTheAxisLabelsTheyLieOver) {
  auto c = chart();
  const auto before = c->kAxisRenderer()->placedTexts();
  ASSERT_GE(before.size(), 3u);
  // An opening price exactly on a labelled tick puts its box over that label.
  const std::string onTick = before[1].text;
  c->setOpenPrice(onTick);
  c->updateChart(true);
  const auto boxOf = [](const KZStringRenderer& r) { return r.boxForTextSize(r.textSize()); };
  const ui::Rect open = boxOf(*c->openPriceStringRender()), latest = boxOf(*c->latestPriceStringRender());
  ASSERT_FALSE(c->latestPriceStringRender()->string.empty());
  const auto font = c->kAxisRenderer()->strFont();
  const auto after = c->kAxisRenderer()->placedTexts();
  EXPECT_FALSE(after.empty());
  for (const auto& t : after) {
    const ui::Rect label{t.origin, kzTextLayout(t.text, font)->size()};
    EXPECT_FALSE(label.intersects(open)) << t.text << " under the opening box " << onTick;
    EXPECT_FALSE(label.intersects(latest)) << t.text << " under the latest box";
  }
  // Without the opening line its tick is labelled again.
  c->setOpenPrice("0");
  const auto back = c->kAxisRenderer()->placedTexts();
  EXPECT_TRUE(std::any_of(back.begin(), back.end(), [&](const auto& t) { return t.text == onTick; }) ||
              boxOf(*c->latestPriceStringRender()).intersects({before[1].origin, kzTextLayout(onTick, font)->size()}));
}

TEST_F(KLineChartTest, AnOpeningPriceNearTheLatestKeepsItsBoxAndTagOffTheLatestOnes) {
  auto c = chart();
  const double close = kzDoubleValue(c->latestPriceStringRender()->string);
  const auto boxOf = [](const KZStringRenderer& r) { return r.boxForTextSize(r.textSize()); };
  // Just above, just below, and on the latest price; then far from it, where nothing moves.
  for (const double apart : {0.0002, -0.0002, 0.0}) {
    char open[32];
    std::snprintf(open, sizeof open, "%.5f", close + apart);
    SCOPED_TRACE(open);
    c->setOpenPrice(open);
    c->updateChart(true);
    ASSERT_FALSE(c->openPriceStringRender()->string.empty());
    EXPECT_FALSE(boxOf(*c->openPriceStringRender()).intersects(boxOf(*c->latestPriceStringRender())));
    EXPECT_FALSE(boxOf(*c->openPriceNameRender()).intersects(boxOf(*c->latestPriceNameRender())));
  }
  const double top = kzDoubleValue(c->kLineScaler().max()), bottom = kzDoubleValue(c->kLineScaler().min());
  const double far = close > (top + bottom) / 2 ? bottom + 0.1 * (top - bottom) : top - 0.1 * (top - bottom);
  char open[32];
  std::snprintf(open, sizeof open, "%.5f", far);
  c->setOpenPrice(open);
  c->updateChart(true);
  EXPECT_EQ(c->openPriceStringRender()->offset.height, 0) << open;
}

TEST_F(KLineChartTest, DateTitlesFollowTheStyle) {
  auto c = KLineChart::create({0, 0, 375, 300});
  const auto titles = [&](const std::vector<std::shared_ptr<KLineData>>& bars) {
    std::vector<std::pair<std::size_t, std::string>> out;
    for (std::size_t i = 0; i < bars.size(); ++i)
      if (!c->kLineTitle(*bars[i]).empty()) out.emplace_back(i, c->kLineTitle(*bars[i]));
    return out;
  };
  auto days = chartbars::wave(20, 1704067200000.0 + 12 * 3600000.0, 86400000.0);
  c->setKLineArray(days, 1);
  const auto d = titles(days);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0], std::make_pair(std::size_t{0}, std::string("1/1")));
  EXPECT_EQ(d[1].first, 8u);
  EXPECT_EQ(d[2].first, 16u);
  // Weeks from 6 November 2023: "11", none in December, then the first January bar.
  auto weeks = chartbars::wave(12, 1699272000000.0, 7 * 86400000.0);
  c->setKLineArray(weeks, 2);
  const auto w = titles(weeks);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].second, "11");
  EXPECT_EQ(w[1].second, "2024-01");
  // Months from January 2019: 2019, 2021, 2023.
  std::vector<std::shared_ptr<KLineData>> months;
  for (int m = 0; m < 60; ++m) {
    std::tm t{};
    t.tm_year = 119 + m / 12, t.tm_mon = m % 12, t.tm_mday = 15, t.tm_hour = 12;
    months.push_back(chartbars::bar(1.1, 1.1, 1.11, 1.09, static_cast<double>(timegm(&t)) * 1000));
  }
  c->setKLineArray(months, 3);
  const auto y = titles(months);
  ASSERT_EQ(y.size(), 3u);
  EXPECT_EQ(y[0].second, "2019-01");
  EXPECT_EQ(y[1].second, "2021-01");
  EXPECT_EQ(y[2].second, "2023-01");
}

TEST_F(KLineChartTest, TicksOnTheNewestBarInPlaceDrawWhatAFreshChartDraws) {
  // A tick tells the chart only that the newest bar moved; the indicators, candles, volumes and
  // the latest price must come out as a chart given the whole list computes them.
  struct Pair {
    const char* main;
    const char* lower;
  };
  for (const Pair& k : {Pair{"MA", "MACD"}, Pair{"BOLL", "KDJ"}, Pair{"EMA", "RSI"}}) {
    SCOPED_TRACE(std::string(k.main) + " over " + k.lower);
    auto bars = chartbars::wave(120);
    auto c = KLineChart::create({0, 0, 375, 300});
    c->setIndex(k.main);
    c->setIndex(k.lower);
    c->setKLineArray(bars, 1);
    c->updateChart(true);
    c->scrollChartToRightAnimated(false);
    auto& last = *bars.back();
    const double moves[] = {0.0031, -0.0054, 0.0002, 0.0120, -0.0200, 0.0007};
    for (double move : moves) {
      const double close = std::stod(last.closePrice) + move;
      last.closePrice = chartbars::price(close);
      last.highestPrice = chartbars::price(std::max(std::stod(last.highestPrice), close));
      last.lowestPrice = chartbars::price(std::min(std::stod(last.lowestPrice), close));
      last.newvol += 5;
      c->lastKLineChanged();
      c->updateChart(move > 0);
    }
    auto fresh = KLineChart::create({0, 0, 375, 300});
    fresh->setIndex(k.main);
    fresh->setIndex(k.lower);
    fresh->setKLineArray(bars, 1);
    fresh->updateChart(moves[std::size(moves) - 1] > 0);
    fresh->scrollChartToRightAnimated(false);
    for (auto pane : {&KLineChart::kLineIndexLayer, &KLineChart::volumIndexLayer}) {
      const auto& ticked = *((*c).*pane)();
      const auto& whole = *((*fresh).*pane)();
      ASSERT_TRUE(ticked.datas() && whole.datas());
      EXPECT_EQ(*ticked.datas(), *whole.datas()) << ticked.className();
      ASSERT_EQ(ticked.aryLineScalar().size(), whole.aryLineScalar().size());
      for (std::size_t i = 0; i < whole.aryLineScalar().size(); ++i)
        EXPECT_EQ(ticked.aryLineScalar()[i]->linePoints().back(), whole.aryLineScalar()[i]->linePoints().back())
            << ticked.className() << " line " << i;
    }
    EXPECT_EQ(c->visibleRange().location, fresh->visibleRange().location);
    EXPECT_EQ(c->kLineScaler().kShapes().back(), fresh->kLineScaler().kShapes().back());
    EXPECT_EQ(c->kLineScaler().max(), fresh->kLineScaler().max());
    EXPECT_EQ(c->volumScaler().barRects().back(), fresh->volumScaler().barRects().back());
    EXPECT_EQ(c->latestPriceStringRender()->string, last.closePrice);
    EXPECT_EQ(c->latestPriceLineRender()->line, fresh->latestPriceLineRender()->line);
  }
}

using testsupport::pixelsApartBeyond;

// A tick in place redraws only the newest bar's column, the price line's rows and the titles over
// the window's kept picture; after every tick that picture must be the one a full repaint gives:
// ticks that keep both price ranges (the narrow redraw), ones that widen them (all of it), with the
// newest bar on screen and scrolled off it, and a tick after a change the window has not shown yet.
TEST_F(KLineChartTest, TicksInPlaceRedrawOnlyTheNewestBarAndLeaveTheFullRepaintsPicture) {
  constexpr int kRounding = 40;
  struct Case {
    const char* main;
    const char* lower;
    bool scrolledBack;
  };
  for (const Case& k : {Case{"MA", "MACD", false}, Case{"BOLL", "KDJ", false}, Case{"EMA", "RSI", false},
                        Case{"MA", "MACD", true}}) {
    SCOPED_TRACE(std::string(k.main) + " over " + k.lower + (k.scrolledBack ? ", scrolled back" : ""));
    auto bars = chartbars::wave(300);
    auto c = KLineChart::create({0, 0, 375, 300});
    c->setBackgroundColor(ui::Color::whiteColor());
    c->setIndex(k.main);
    c->setIndex(k.lower);
    c->setKLineArray(bars, 1);
    c->updateChart(true);
    c->scrollChartToRightAnimated(false);
    if (k.scrolledBack) c->scrollView()->setContentOffset({c->scrollView()->contentOffset().x / 2, 0}, false);
    ui::FrameRenderer window(*c, 2);
    window.renderFrame();
    auto& last = *bars.back();
    struct Move {
      double by;
      bool narrow;  // keeps both ranges, so only part of the chart is redrawn
      std::function<void(KLineChart&)> first = nullptr;  // a change just before the tick
    };
    const auto newRise = [](KLineChart& chart) { chart.riseColor = ui::Color::rgb255(200, 40, 160); };
    const auto crossHair = [](KLineChart& chart) { chart.longPressViewOnGesturer(S::Began, {160, 100}); };
    // The first tick redraws all: the scroll moved the window after the last updateChart. After a
    // widening move the newest bar holds an extreme, so the next moves may widen too.
    for (const Move& m : {Move{0.00001, false}, Move{-0.00002, true}, Move{0.00001, true}, Move{0.00001, false, newRise},
                          Move{-0.00001, false, crossHair}, Move{0.00002, true}, Move{0.0150, false},
                          Move{0.00001, false}, Move{-0.0300, false}, Move{0.00002, false}}) {
      SCOPED_TRACE("a tick of " + std::to_string(m.by));
      if (m.first) m.first(*c);
      const double close = std::stod(last.closePrice) + m.by;
      last.closePrice = chartbars::price(close);
      last.highestPrice = chartbars::price(std::max(std::stod(last.highestPrice), close));
      last.lowestPrice = chartbars::price(std::min(std::stod(last.lowestPrice), close));
      c->lastKLineChanged();
      c->updateChart(m.by > 0);
      const double redrawn = window.renderFrame().area();
      if (m.narrow) {
        EXPECT_LT(redrawn, 375.0 * 300 * 0.5);
      }
      EXPECT_EQ(pixelsApartBeyond(window.image(), ui::renderView(*c, 2), kRounding), 0);
    }
  }
}

TEST_F(KLineChartTest, DateTitlesAfterAnyChangeOfTheListEqualAFreshChartsTitles) {
  // The chart keeps its titles up to the first changed bar; a fresh chart works out every one.
  const auto titles = [](const KLineChart& c, const std::vector<std::shared_ptr<KLineData>>& bars) {
    std::vector<std::pair<std::size_t, std::string>> out;
    for (std::size_t i = 0; i < bars.size(); ++i)
      if (!c.kLineTitle(*bars[i]).empty()) out.emplace_back(i, c.kLineTitle(*bars[i]));
    return out;
  };
  struct Style {
    std::uint64_t style;
    double stepMs;
  };
  for (const Style st : {Style{0, 3600000.0}, Style{1, 86400000.0}, Style{2, 7 * 86400000.0}, Style{3, 30 * 86400000.0}}) {
    auto c = KLineChart::create({0, 0, 375, 300});
    auto bars = chartbars::wave(40, 1699272000000.0, st.stepMs);
    const double next = 1699272000000.0 + st.stepMs * 40;
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the last bar ticks in place", [&] { bars.back()->closePrice = "1.2"; }},
        {"a bar is added", [&] { bars.push_back(chartbars::bar(1.1, 1.1, 1.2, 1.0, next)); }},
        {"the last bar's date moves in place", [&] { bars.back()->setTime(next + st.stepMs * 9); }},
        {"an older bar is another bar", [&] { bars[13] = chartbars::bar(1.1, 1.1, 1.2, 1.0, bars[13]->kzKLineDate().secondsSince1970() * 1000 + st.stepMs * 30); }},
        {"the list is shortened", [&] { bars.resize(25); }},
        {"nothing changes", [] {}},
        {"bars are added again", [&] { for (int i = 0; i < 10; ++i) bars.push_back(chartbars::bar(1.1, 1.1, 1.2, 1.0, next + st.stepMs * (20 + i))); }},
        {"the list empties", [&] { bars.clear(); }},
        {"a new list", [&] { bars = chartbars::wave(30, 1704067200000.0, st.stepMs); }},
    };
    c->setKLineArray(bars, st.style);
    for (const auto& [what, change] : changes) {
      change();
      c->setKLineArray(bars, st.style);
      auto fresh = KLineChart::create({0, 0, 375, 300});
      fresh->setKLineArray(bars, st.style);
      EXPECT_EQ(titles(*c, bars), titles(*fresh, bars)) << "style " << st.style << ": " << what;
    }
    // Another style on the same bars.
    c->setKLineArray(bars, (st.style + 1) % 4);
    auto fresh = KLineChart::create({0, 0, 375, 300});
    fresh->setKLineArray(bars, (st.style + 1) % 4);
    EXPECT_EQ(titles(*c, bars), titles(*fresh, bars)) << "style " << st.style << " then the next";
  }
}

// A new bar added in place is worked out alone, and one handed over in a whole new list carries the
// indicators on from the last bars; either way, with ticks before and after it, the chart must hold
// and draw what a chart given the whole list does: the series, candles, volumes, slots (the
// indicator lines once stayed on the old bar count), width, titles and the picture.
TEST_F(KLineChartTest, NewBarsDrawWhatAFreshChartDraws) {
  struct Case {
    const char* main;
    const char* lower;
    bool inPlace;
  };
  for (const Case& k : {Case{"MA", "MACD", true}, Case{"BOLL", "KDJ", true}, Case{"EMA", "RSI", true}, Case{"MA", "MACD", false}}) {
    SCOPED_TRACE(std::string(k.main) + " over " + k.lower + (k.inPlace ? ", in place" : ", whole list"));
    auto bars = chartbars::wave(150);
    auto c = KLineChart::create({0, 0, 375, 300});
    c->setBackgroundColor(ui::Color::whiteColor());
    c->setIndex(k.main);
    c->setIndex(k.lower);
    c->setKLineArray(bars, 0);
    c->updateChart(true);
    c->scrollChartToRightAnimated(false);
    ui::FrameRenderer window(*c, 2);
    window.renderFrame();
    for (int round = 0; round < 9; ++round) {
      SCOPED_TRACE(round);
      auto& last = *bars.back();
      const double close = std::stod(last.closePrice) + (round % 3 - 1) * 0.0013;
      if (round % 2 == 0) {
        bars.push_back(chartbars::bar(last.closePrice, chartbars::price(close), chartbars::price(std::max(close, std::stod(last.closePrice))),
                                      chartbars::price(std::min(close, std::stod(last.closePrice))), last.time + 3600000.0, 7));
        k.inPlace ? c->appendKLine(bars.back()) : c->setKLineArray(bars, 0);
      } else {
        last.closePrice = chartbars::price(close);
        last.highestPrice = chartbars::price(std::max(std::stod(last.highestPrice), close));
        last.lowestPrice = chartbars::price(std::min(std::stod(last.lowestPrice), close));
        c->lastKLineChanged();
      }
      c->updateChart(round % 3 != 0);
      c->scrollChartToRightAnimated(false);
      window.renderFrame();
      auto fresh = KLineChart::create({0, 0, 375, 300});
      fresh->setBackgroundColor(ui::Color::whiteColor());
      fresh->setIndex(k.main);
      fresh->setIndex(k.lower);
      fresh->setKLineArray(bars, 0);
      fresh->updateChart(round % 3 != 0);
      fresh->scrollChartToRightAnimated(false);
      for (auto pane : {&KLineChart::kLineIndexLayer, &KLineChart::volumIndexLayer}) {
        const auto& added = *((*c).*pane)();
        const auto& whole = *((*fresh).*pane)();
        ASSERT_TRUE(added.datas() && whole.datas());
        EXPECT_EQ(*added.datas(), *whole.datas()) << added.className();
      }
      EXPECT_EQ(c->kLineScaler().xMaxCount, fresh->kLineScaler().xMaxCount);
      EXPECT_EQ(c->volumScaler().xMaxCount, fresh->volumScaler().xMaxCount);
      EXPECT_EQ(c->scrollView()->contentSize(), fresh->scrollView()->contentSize());
      EXPECT_EQ(c->visibleRange().location, fresh->visibleRange().location);
      const auto [from, to] = KZRangeWithin(c->visibleRange(), static_cast<std::int64_t>(bars.size()));
      for (std::int64_t i = from; i < to; ++i) {
        EXPECT_EQ(c->kLineScaler().kShapes()[i], fresh->kLineScaler().kShapes()[i]) << i;
        EXPECT_EQ(c->volumScaler().barRects()[i], fresh->volumScaler().barRects()[i]) << i;
      }
      for (const auto& bar : bars) EXPECT_EQ(c->kLineTitle(*bar), fresh->kLineTitle(*bar));
      EXPECT_EQ(pixelsApartBeyond(window.image(), ui::renderView(*fresh, 2), 40), 0);
    }
  }
}


// Where the content scroll view is opaque, the chart keeps a picture of its pane and paints it
// back where a tick in place redraws the price line's rows, leaving out the candles and lines
// crossing them: everything there but the newest bar's column (and a lower pane whose range moved)
// is as it was. Through ticks that keep the line, move it, move the lower range or the price range,
// and ones taken while the chart is hidden, the window is what a whole redraw gives, and to a few
// levels wherever the picture was painted back.
TEST_F(KLineChartTest, TheKeptPicturePaintsBackWhatAWholeRedrawDraws) {
  constexpr int kRounding = 40;
  // A tick in place leaves the older bars' lines as the last whole redraw drew them, which the
  // scripts' figures for them, worked out again, may place a hair apart (up to 4 levels on a few
  // pixels); a line left where it was before a rescale is off by tens.
  constexpr int kDrift = 4;
  const auto levelsApart = [](std::uint32_t p, std::uint32_t q) {
    int apart = 0;
    for (int shift = 0; shift < 32; shift += 8) apart = std::max(apart, std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff)));
    return apart;
  };
  constexpr double kScale = 3;
  auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 400});
  root->setBackgroundColor(ui::Color::whiteColor());
  auto bars = chartbars::wave(200);
  auto c = KLineChart::create({0, 80, 375, 282});
  c->scrollView()->setBackgroundColor(ui::Color::whiteColor());
  c->setIndex("MA");
  c->setIndex("MACD");
  c->setKLineArray(bars, 1);
  c->updateChart(true);
  c->scrollChartToRightAnimated(false);
  root->addSubview(c);
  ui::FrameRenderer window(*root, kScale);
  window.renderFrame();
  auto& last = *bars.back();
  std::size_t restores = 0;
  struct Tick {
    double by;
    bool hidden = false;  // taken while the chart is hidden, which a frame draws without it
  };
  // The first tick moves the price range: the whole chart redrawn, in part of the window.
  for (const Tick& k : {Tick{0.0150}, Tick{0.0}, Tick{0.00001}, Tick{-0.00002}, Tick{0.0003}, Tick{-0.0006}, Tick{-0.0012},
                        Tick{0.00002}, Tick{0.0}, Tick{-0.0300}, Tick{0.00001}, Tick{0.0}, Tick{0.00002, true}, Tick{-0.00001},
                        Tick{0.0}}) {
    SCOPED_TRACE("a tick of " + std::to_string(k.by) + (k.hidden ? " while hidden" : ""));
    if (k.hidden) {
      c->setHidden(true);
      window.renderFrame();
    }
    const double close = std::stod(last.closePrice) + k.by;
    last.closePrice = chartbars::price(close);
    last.highestPrice = chartbars::price(std::max(std::stod(last.highestPrice), close));
    last.lowestPrice = chartbars::price(std::min(std::stod(last.lowestPrice), close));
    const double lowerMax = c->volumScaler().max, lowerMin = c->volumScaler().min();
    c->lastKLineChanged();
    c->updateChart(k.by > 0);
    const bool lowerMoved = lowerMax != c->volumScaler().max || lowerMin != c->volumScaler().min();
    if (k.hidden) c->setHidden(false);
    const ui::DamageRegion redrawn = window.renderFrame();
    const auto kept = window.image(), whole = ui::renderView(*root, kScale);
    EXPECT_EQ(pixelsApartBeyond(kept, whole, kRounding), 0);
    if (c->keptPicture().restores() == std::exchange(restores, c->keptPicture().restores())) continue;
    // Painted back: what the frame redrew of the pane left of the column (which starts 6 points
    // before the bar before the newest, on whole points), down to the lower title row, or above
    // the lower pane if its range moved.
    const double before = c->kLineScaler().rect.minX() + double(bars.size() - 2) * step(*c);
    const double column = std::floor(c->scrollView()->convertPointTo({before - 6, 0}, root.get()).x);
    const double foot = lowerMoved ? c->convertRectTo(c->volumFrame(), root.get()).minY() - 6
                                   : c->convertRectTo(c->lableVolumIndex()->frame(), root.get()).maxY();
    const ui::Rect pane = c->convertRectTo(c->bounds(), root.get()).intersection({0, 0, column, std::floor(foot)});
    int apart = 0, painted = 0;
    for (const ui::Rect& r : redrawn.rects()) {
      const ui::Rect back = r.intersection(pane);
      for (int y = int(std::ceil(back.minY() * kScale)); y < int(back.maxY() * kScale); ++y)
        for (int x = int(std::ceil(back.minX() * kScale)); x < int(back.maxX() * kScale); ++x, ++painted)
          apart += levelsApart(kept->pixel(x, y), whole->pixel(x, y)) > kDrift;
    }
    EXPECT_GT(painted, 0);
    EXPECT_EQ(apart, 0) << "of " << painted << " pixels painted back";
  }
  EXPECT_GT(restores, 5u) << "the picture served the ticks in place";
}

}  // namespace
