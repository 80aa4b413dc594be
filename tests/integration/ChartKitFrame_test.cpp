// A candle chart of the back end's EURUSD bars drawn with the chart kit alone (candles, grid,
// both axes, two moving averages, the cross-hair with its values panel), checked where each
// candle lands and rendered to PNG for a person to look at.
#include "RestFixture.h"
#include "support/BuildPaths.h"

#include "CHART/StockChart/KLineIndex/KLineIndexManager.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/Render.h"
#include "support/ChartKitFrame.h"

#include <filesystem>

namespace {

class ChartKitFrameTest : public resttest::RestTest {
 protected:
  std::vector<std::shared_ptr<KLineData>> fetchBars() {
    const OVResponse r = answer([](OVCompletionClosure done) {
      return OVMarketsNetwork::getKLineWithSymbolCode(std::string("EURUSD"), std::string("H1"), 0,
                                                      OVModelClass::of<KLineData>(), done);
    });
    EXPECT_EQ(r.responseCode, 200) << r.responseMessage;
    return r.models<KLineData>();
  }
};

TEST_F(ChartKitFrameTest, CandlesLandAtTheirPricesAndTheFrameRenders) {
  const auto bars = fetchBars();
  ASSERT_EQ(bars.size(), 200u);
  for (const auto& bar : bars) bar->calcutePriceChange();
  for (size_t i = 1; i < bars.size(); ++i) ASSERT_LT(bars[i - 1]->time, bars[i]->time) << "oldest first";
  EXPECT_EQ(control().requests("/market/kLine").size(), 1u) << "fetched once";

  const auto ma = KLineIndexManager::shareInstans().getMAIndexWith(JsonFromObj(bars), boost::json::array{5, 20}, "close");
  ASSERT_TRUE(ma);
  chartkit::ChartKitFrame frame({812, 375});
  frame.setBars(bars, {{"MA5", ui::Color::rgb255(255, 150, 0), chartkit::seriesOf(*ma, "MA5")},
                       {"MA20", ui::Color::rgb255(60, 110, 255), chartkit::seriesOf(*ma, "MA20")}});
  frame.drawWindow({0, 200});
  frame.showCrossHairAt(150);

  // Every wick end and body edge maps back to its own price text (5 decimals, from the scale's minimum).
  const auto& candles = frame.candles();
  for (size_t i = 0; i < bars.size(); ++i) {
    const KZKShape& shape = candles.kShapes()[i];
    const auto priceAt = [&](double y) { return kzDoubleValue(candles.getPriceWithPoint({0, y})); };
    EXPECT_NEAR(priceAt(shape.high.y), kzDoubleValue(bars[i]->highestPrice), 1.5e-5) << i;
    EXPECT_NEAR(priceAt(shape.low.y), kzDoubleValue(bars[i]->lowestPrice), 1.5e-5) << i;
    const double top = std::max(kzDoubleValue(bars[i]->openPrice), kzDoubleValue(bars[i]->closePrice));
    EXPECT_NEAR(priceAt(shape.body.minY()), top, 1.5e-5) << i;
  }

  const std::filesystem::path folder = std::filesystem::path(testsupport::binaryDir()) / "screenshots";
  std::filesystem::create_directories(folder);
  const auto png = folder / "chart-kit-frame.png";
  ASSERT_TRUE(ui::renderViewToPng(*frame.view, png.string(), 3));
  const auto image = ui::Image::fromFile(png.string());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixelWidth(), 812 * 3);
  EXPECT_EQ(image->pixelHeight(), 375 * 3);

  // Each body's middle shows its colour where no line, panel or cross-hair lies over it.
  const double slot = (812.0 - chartkit::ChartKitFrame::kPriceStrip) / 200;
  int checked = 0, matched = 0;
  for (size_t i = 40; i < bars.size(); ++i) {
    const ui::Rect body = candles.kShapes()[i].body;
    if (body.height() < 2 || i == 150) continue;
    const bool rising = kzFloatValue(bars[i]->closePrice) >= kzFloatValue(bars[i]->openPrice);
    const uint32_t want = rising ? 0xFFEA5253u : 0xFF4DA649u;
    const double x = (static_cast<double>(i) + 0.5) * slot, y = chartkit::ChartKitFrame::kTop + body.midY();
    ++checked;
    matched += image->pixel(static_cast<int>(x * 3), static_cast<int>(y * 3)) == want;
  }
  EXPECT_GT(checked, 100);
  EXPECT_GE(matched, checked * 9 / 10) << matched << " of " << checked;
}

}  // namespace
