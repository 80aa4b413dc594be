// The indicator layers against the real scripts and parameter records: parameters from the store
// or the defaults, titles and colours, the title line, the range widening, the MACD bars and the
// TD study's marks.
#include "CHART/StockChart/KLineIndex/IndexLayer/IndexLayers.h"

#include "CHART/KZGraphics/DataScaler/DLineScaler.h"
#include "CHART/StockChart/Charts/KLineSettingManager/KLineIndicators.h"
#include "CHART/StockChart/KLineIndex/IndexLayer/TDLayer.h"
#include "UIKit/ColorContrast.h"
#include "support/ChartBars.h"
#include "support/IndicatorRecords.h"
#include "support/PathElements.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

using testsupport::indicatorRecord;
std::shared_ptr<KLineIndicators> record(const std::string& code, std::vector<std::int64_t> values) {
  return indicatorRecord(code, std::move(values));
}

class IndexLayersTest : public ::testing::Test {
 protected:
  testsupport::TemporaryDataRoot root;
  std::vector<std::shared_ptr<KLineData>> bars = chartbars::wave(80);
};

TEST_F(IndexLayersTest, EveryOfferedCodeMakesItsLayer) {
  for (const char* code : {"MA", "EMA", "BOLL", "MACD", "KDJ", "RSI", "MIKE", "BBI", "ATR", "MAVOL", "TD"}) {
    auto layer = BaseIndexLayer::layerWithClassName(std::string(code) + "Layer");
    ASSERT_TRUE(layer) << code;
    EXPECT_EQ(layer->className(), std::string(code) + "Layer");
    layer->setFrame({0, 0, 400, 100});
    layer->setKLineArray(bars);
    EXPECT_TRUE(layer->datas()) << code;
  }
  EXPECT_EQ(BaseIndexLayer::layerWithClassName("XYZLayer"), nullptr);
}

TEST_F(IndexLayersTest, MAWithTwoStoredValuesDrawsTwoTitledLines) {
  MALayer ma;
  ma.setIndicators(record("MA", {7, 14}));
  ma.setFrame({0, 0, 400, 100});
  ma.setKLineArray(bars);
  EXPECT_EQ(ma.param, boost::json::value(boost::json::array{7, 14}));
  EXPECT_EQ(ma.paramTitles, (std::vector<std::string>{"MA7", "MA14"}));
  ASSERT_EQ(ma.aryLineLayer().size(), 2u);
  EXPECT_EQ(*ma.aryLineLayer()[0]->strokeColor(), kzIndexPalette(0));
  EXPECT_EQ(*ma.aryLineLayer()[1]->strokeColor(), kzIndexPalette(1));
  const auto title = ma.attrStringWithIndex(40);
  ASSERT_TRUE(title);
  char want[128];
  const auto& row = (*ma.datas())[40];
  std::snprintf(want, sizeof want, "   MA7:%f   MA14:%f", static_cast<double>(static_cast<float>(kzRecordValue(row, "MA7"))),
                static_cast<double>(static_cast<float>(kzRecordValue(row, "MA14"))));
  EXPECT_EQ(title->string(), want);
  for (const auto& run : title->runs()) {
    ASSERT_TRUE(run.attributes.foregroundColor);
    EXPECT_GE(ui::contrastRatio(*run.attributes.foregroundColor, ui::Color::whiteColor()), ui::kTextContrast)
        << "the legend reads on the chart's white; the lines keep the palette";
  }
  EXPECT_EQ(ma.attrStringWithIndex(80), std::nullopt) << "index == count";
  EXPECT_EQ(ma.attrStringWithIndex(-1), std::nullopt);
  // Registering again leaves only the new lines.
  ma.setKLineArray(bars);
  EXPECT_EQ(ma.sublayers().size(), 2u);
}

TEST_F(IndexLayersTest, NamedParametersFallBackToTheDefaultsOnAWrongItemCount) {
  struct Case {
    std::shared_ptr<ScriptIndexLayer> layer;
    std::shared_ptr<KLineIndicators> stored;
    boost::json::object want;
  };
  std::vector<Case> cases;
  cases.push_back({std::make_shared<BOLLLayer>(), record("BOLL", {20, 3, 1}), {{"SD", 12}, {"WIDTH", 2}}});
  cases.push_back({std::make_shared<BOLLLayer>(), record("BOLL", {20, 3}), {{"SD", 20}, {"WIDTH", 3}}});
  cases.push_back({std::make_shared<MACDLayer>(), record("MACD", {10, 20}), {{"SHORT", 12}, {"LONG", 26}, {"M", 9}}});
  cases.push_back({std::make_shared<KDJLayer>(), record("KDJ", {14, 3, 3}), {{"n", 14}, {"m1", 3}, {"m2", 3}}});
  for (auto& k : cases) {
    k.layer->setIndicators(k.stored);
    k.layer->setKLineArray(bars);
    EXPECT_EQ(k.layer->param, boost::json::value(k.want)) << k.layer->className();
  }
  KDJLayer kdj;
  kdj.setKLineArray(bars);
  const auto line = kdj.attrStringWithIndex(30)->string();
  EXPECT_NE(line.find("   K:"), std::string::npos);
  EXPECT_NE(line.find("   J:"), std::string::npos);
}

TEST_F(IndexLayersTest, MACDBarsSplitAtZeroWhileTheStickTitleStaysRed) {
  MACDLayer macd;
  macd.setFrame({0, 0, 400, 100});
  macd.setKLineArray(bars);
  ASSERT_EQ(macd.aryLineLayer().size(), 2u);
  std::int64_t negative = -1;
  for (std::size_t i = 30; i < bars.size() && negative < 0; ++i)
    if (kzRecordValue((*macd.datas())[i], "STICK") < 0) negative = static_cast<std::int64_t>(i);
  ASSERT_GE(negative, 0);
  double max = kKZEmptyValue, min = kKZMinSearchStart;
  macd.getIndexWithRange({negative, 1}, max, min);
  macd.updateLayerWithRange({negative, 1}, std::max(max, 0.0), min);
  EXPECT_FALSE(macd.negativeLayer()->path().empty());
  EXPECT_EQ(*macd.negativeLayer()->fillColor(), kzMACDGreen());
  EXPECT_EQ(macd.colorKeys.at("STICK"), kzMACDRed());
}

TEST_F(IndexLayersTest, FixedTitlesAndRangeWidening) {
  MIKELayer mike;
  EXPECT_EQ(mike.attrStringWithIndex(5)->string(), "MIKE(12)") << "also without a series";
  BBILayer bbi;
  EXPECT_EQ(bbi.attrStringWithIndex(0)->string(), "BBI(3, 6, 9)");

  MALayer ma;
  ma.setDatas(boost::json::array{boost::json::object{{"MA5", kKZEmptyValue}, {"MA10", 2}},
                                 boost::json::object{{"MA5", 3}, {"MA10", 2.5}}});
  double max = kKZEmptyValue, min = kKZMinSearchStart;
  ma.getIndexWithRange({0, 2}, max, min);
  EXPECT_EQ(max, 3);
  EXPECT_EQ(min, 2);
  MALayer none;
  max = -5, min = -6;
  none.getIndexWithRange({0, 2}, max, min);
  EXPECT_EQ(max, kKZEmptyValue) << "a nil series raises the maximum only";
  EXPECT_EQ(min, -6);
}

TEST_F(IndexLayersTest, TDMarksRunsAndLevels) {
  TDLayer td;
  td.setFrame({0, 0, 600, 200});
  td.setKLineArray(std::vector<std::shared_ptr<KLineData>>(bars.begin(), bars.begin() + 30));
  td.setKLineArray(std::vector<std::shared_ptr<KLineData>>(bars.begin(), bars.begin() + 30));
  EXPECT_EQ(td.sublayers().size(), 5u) << "five shape layers after two bar lists";
  boost::json::array records;
  for (int dir : {1, 2, 3, 0, -1, -2}) records.push_back(boost::json::object{{"dir", dir}, {"arrow", 0}});
  for (int i = 6; i < 30; ++i) records.push_back(boost::json::object{{"dir", 0}, {"arrow", 0}});
  td.setDatas(records);
  td.currentKLineWidth = 6;
  td.updateLayerWithRange({}, 1.12, 1.09);
  const auto count = [](const ui::Path& path, char op) {
    int n = 0;
    for (const auto& e : testsupport::pathElements(path)) n += e.op == op;
    return n;
  };
  EXPECT_EQ(count(td.redArrowLayer()->path(), 'M'), 3) << "three positive dots";
  EXPECT_EQ(count(td.greenArrowLayer()->path(), 'M'), 2) << "two negative dots";
  EXPECT_EQ(count(td.upDownLineLayer()->path(), 'L'), 2 + 1) << "no segment between the runs";
  EXPECT_EQ(count(td.upDownLineLayer()->path(), 'M'), 2);
  records[20] = boost::json::object{{"dir", -4}, {"arrow", 1}};
  td.setDatas(records);
  double max = 1.20, min = 1.10;
  td.getIndexWithRange({}, max, min);
  EXPECT_NEAR(max, 1.21, 1e-6);
  EXPECT_NEAR(min, 1.09, 1e-6);
  const auto title = td.attrStringWithIndex(20)->string();
  EXPECT_EQ(title, "TD(9)  下行计数 4  交易机会");
}

}  // namespace
