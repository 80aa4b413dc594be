// The indicator picker beside a K-line chart: rows, their colours from the chart's state, taps
// that switch the chart, and a chart that is gone.
#include "COMPONENT/CHART/OVChartIndexTable.h"

#include "CHART/StockChart/Charts/KLineChart.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Label.h"
#include "support/ChartBars.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

class OVChartIndexTableTest : public ::testing::Test {
 protected:
  testsupport::TemporaryDataRoot root;
  std::shared_ptr<OVChartIndexTable> table = OVChartIndexTable::create({0, 0, 60, 180});
  std::shared_ptr<KLineChart> chart = KLineChart::create({0, 0, 375, 300});

  std::vector<ui::Color> colours() {
    std::vector<ui::Color> out;
    for (int64_t section = 0; section < 2; ++section)
      for (int64_t row = 0; row < 3; ++row) {
        auto cell = std::static_pointer_cast<EIChartIndexCell>(table->cellForRowAtIndexPath(*table, {section, row}));
        out.push_back(cell->nameLabel->textColor());
      }
    return out;
  }
};

TEST_F(OVChartIndexTableTest, CurrentIndicatorsShowTheTitleColourAndTapsSwitchThem) {
  chart->setKLineArray(chartbars::wave(100), 1);
  chart->updateChart(true);
  chart->setIndex("KDJ");
  table->setKChart(chart);
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const auto title = theme.titleColor, sub = theme.subTitleColor;
  EXPECT_EQ(colours(), (std::vector<ui::Color>{title, sub, sub, sub, title, sub}));
  EXPECT_EQ(table->heightForRowAtIndexPath(*table, {0, 0}), 30);

  table->didSelectRowAtIndexPath(*table, {1, 2});
  EXPECT_EQ(chart->volumIndexIndexName(), "RSI");
  EXPECT_EQ(colours(), (std::vector<ui::Color>{title, sub, sub, sub, sub, title}));
  table->didSelectRowAtIndexPath(*table, {1, 2});
  EXPECT_EQ(chart->volumIndexIndexName(), "RSI");

  chart.reset();
  table->didSelectRowAtIndexPath(*table, {0, 1});
  EXPECT_EQ(colours(), std::vector<ui::Color>(6, sub));
}

}  // namespace
