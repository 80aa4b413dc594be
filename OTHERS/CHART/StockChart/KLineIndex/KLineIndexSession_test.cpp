// A layer fed tick by tick (the last bar moved, now and then a bar added, now and then an older
// bar changed or bars taken away) holds exactly the records a fresh layer computes over the same
// bars, for every scripted indicator; and a tick runs its script over the last bar only.

#include "CHART/KZGraphics/DataScaler/DBarScaler.h"
#include "CHART/StockChart/KLineIndex/IndexLayer/IndexLayers.h"
#include "CHART/StockChart/KLineIndex/KLineIndexManager.h"
#include "CHART/StockChart/KLineIndex/KLineIndexSession.h"
#include "support/ChartBars.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class IndexSessionTest : public ::testing::Test {
 protected:
  testsupport::TemporaryDataRoot root;
};

TEST_F(IndexSessionTest, TickedLayersEqualAFullRecomputeAfterAThousandTicks) {
  for (const char* code : {"MA", "EMA", "BOLL", "MACD", "KDJ", "RSI", "MIKE", "BBI", "ATR", "MAVOL"}) {
    SCOPED_TRACE(code);
    auto bars = chartbars::wave(60);
    const auto ticked = BaseIndexLayer::layerWithClassName(std::string(code) + "Layer");
    ASSERT_TRUE(ticked);
    ticked->setKLineArray(bars);
    std::mt19937 random(7);  // a fixed walk: the same ticks on every run
    std::uniform_real_distribution<double> move(-0.0008, 0.0008);
    std::uniform_int_distribution<int> what(0, 99);
    for (int tick = 0; tick < 1000; ++tick) {
      const int kind = what(random);
      auto& last = *bars.back();
      const double close = std::stod(last.closePrice) + move(random);
      if (kind < 8) {  // a new bar opens at the last close
        bars.push_back(chartbars::bar(close, close, close, close, last.time + 3600000.0, 1));
      } else if (kind < 10) {  // an older bar corrected
        bars[bars.size() / 2]->closePrice = chartbars::price(close);
      } else if (kind < 11 && bars.size() > 30) {  // a shorter list
        bars.resize(bars.size() - 5);
      } else {  // the last bar moves
        last.closePrice = chartbars::price(close);
        last.highestPrice = chartbars::price(std::max(std::stod(last.highestPrice), close));
        last.lowestPrice = chartbars::price(std::min(std::stod(last.lowestPrice), close));
        last.newvol += 3;
      }
      ticked->setKLineArray(bars);
      if (tick % 97 != 0 && tick != 999) continue;
      const auto fresh = BaseIndexLayer::layerWithClassName(std::string(code) + "Layer");
      fresh->setKLineArray(bars);
      ASSERT_TRUE(ticked->datas() && fresh->datas()) << "tick " << tick;
      ASSERT_EQ(*ticked->datas(), *fresh->datas()) << "tick " << tick;
      // The drawn series too, patched from the changed records on.
      ASSERT_EQ(ticked->aryLineScalar().size(), fresh->aryLineScalar().size());
      for (std::size_t k = 0; k < fresh->aryLineScalar().size(); ++k)
        ASSERT_EQ(ticked->aryLineScalar()[k]->dataAry(), fresh->aryLineScalar()[k]->dataAry()) << "tick " << tick;
      if (fresh->barScaler()) {
        ASSERT_EQ(ticked->barScaler()->dataAry(), fresh->barScaler()->dataAry()) << "tick " << tick;
      }
    }
  }
}

TEST_F(IndexSessionTest, ATickRunsTheScriptOverTheLastBarAlone) {
  auto bars = chartbars::wave(500);
  auto& manager = KLineIndexManager::shareInstans();
  KLineIndexSession session({manager.luaMacdCode(), "MACDIndex", {"close"}, boost::json::object{{"SHORT", 12}, {"LONG", 26}, {"M", 9}}});
  std::optional<boost::json::array> records;
  session.update(bars, records);
  ASSERT_TRUE(records);
  EXPECT_EQ(session.barsRun(), 500u);

  bars.back()->closePrice = chartbars::price(1.2);
  session.update(bars, records);
  EXPECT_EQ(session.barsRun(), 1u);
  bars.push_back(chartbars::bar(1.2, 1.21, 1.21, 1.2, bars.back()->time + 3600000.0));
  session.update(bars, records);
  EXPECT_EQ(session.barsRun(), 2u);  // the bar before, now final, and the new one
  ASSERT_EQ(records->size(), 501u);

  // Records that are not the session's own start it over.
  records->pop_back();
  session.update(bars, records);
  EXPECT_EQ(session.barsRun(), 501u);
}

TEST_F(IndexSessionTest, AFailingScriptGivesNoRecordsAndTheNextUpdateStartsOver) {
  auto bars = chartbars::wave(40);
  KLineIndexSession session({"function BrokenIndex() error('no') end", "BrokenIndex", {"close"}, 5});
  std::optional<boost::json::array> records = boost::json::array{};
  session.update(bars, records);
  EXPECT_FALSE(records);
  session.update(bars, records);
  EXPECT_FALSE(records);
  EXPECT_EQ(session.barsRun(), 40u);
}

}  // namespace
