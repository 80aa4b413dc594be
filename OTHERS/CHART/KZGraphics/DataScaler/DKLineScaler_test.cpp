#include "CHART/KZGraphics/DataScaler/DKLineScaler.h"

#include "CHART/Model/KLineAbstract.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

struct Candle {
  std::string open, close, high, low;
};

std::unique_ptr<DKLineScaler> candleScaler(std::string max, std::string min, std::vector<Candle> bars) {
  auto scaler = std::make_unique<DKLineScaler>();
  DKLineScaler& s = *scaler;
  s.rect = {0, 15, 300, 200};
  s.setMax(std::move(max));
  s.setMin(std::move(min));
  s.shapeWidth = 4;
  s.shapeInterval = 1;
  s.setObjArray(std::move(bars), &Candle::open, &Candle::close, &Candle::high, &Candle::low);
  return scaler;
}

TEST(DKLineScalerTest, CandleOfTheFixture) {
  auto owned = candleScaler("1.2000", "1.1000", {{"1.15", "1.12", "1.18", "1.10"}, {"1.12", "1.15", "1.2", "1.1"}});
  auto& s = *owned;
  EXPECT_EQ(s.getPointYWithPrice(1.15), 0) << "no update yet";
  s.updateScaler();
  const KZKShape& c = s.kShapes()[0];
  constexpr double f = 1e-3;  // single-precision prices
  EXPECT_NEAR(c.high.x, 2.5, 1e-12);
  EXPECT_NEAR(c.body.origin.x, 0.5, 1e-12);
  EXPECT_NEAR(c.body.origin.y, 100, f);
  EXPECT_NEAR(c.body.size.width, 4, 1e-12);
  EXPECT_NEAR(c.body.size.height, 60, f);
  EXPECT_NEAR(c.high.y, 40, f);
  EXPECT_NEAR(c.low.y, 200, f);
  EXPECT_EQ(c.low.x, c.high.x);
  const KZKShape& rising = s.kShapes()[1];
  EXPECT_NEAR(rising.high.x, 7.5, 1e-12) << "slots of gap + width";
  EXPECT_NEAR(rising.body.origin.y, 100, f) << "the higher of open and close on top either way";
  EXPECT_NEAR(rising.high.y, 0, f);
  EXPECT_EQ(s.xMaxCount, 2);
  EXPECT_EQ(s.contentSize(), (ui::Size{10, 200}));
}

TEST(DKLineScalerTest, ReadsBarsThroughTheChartProtocol) {
  struct KBar : KLineAbstract {
    std::string o, c, h, l, d;
    KBar(std::string o, std::string c, std::string h, std::string l) : o(o), c(c), h(h), l(l) {}
    const std::string& kzOpen() const override { return o; }
    const std::string& kzClose() const override { return c; }
    const std::string& kzHigh() const override { return h; }
    const std::string& kzLow() const override { return l; }
    foundation::Date kzKLineDate() const override { return {}; }
    const std::string& kzKLineDateStr() const override { return d; }
  };
  std::vector<std::shared_ptr<KLineAbstract>> bars{std::make_shared<KBar>("1.15", "1.12", "1.18", "1.10")};
  DKLineScaler s;
  s.rect = {0, 15, 300, 200};
  s.setMax("1.2000");
  s.setMin("1.1000");
  s.shapeWidth = 4;
  s.shapeInterval = 1;
  s.setObjArray(bars, &KLineAbstract::kzOpen, &KLineAbstract::kzClose, &KLineAbstract::kzHigh, &KLineAbstract::kzLow);
  s.updateScalerWithRange({0, 1});
  EXPECT_NEAR(s.kShapes()[0].high.y, 40, 1e-3);
}

TEST(DKLineScalerTest, PriceAtAPointHasTheDecimalsOfMin) {
  struct Case {
    const char* name;
    std::string max, min;
    double y;
    std::int64_t decimals;
    std::string want;
  };
  const Case cases[] = {
      {"at the bottom: min with its own decimals", "1.20000", "1.10500", 215, 5, "1.10500"},
      {"halfway", "1.2000", "1.1000", 115, 4, "1.1500"},
      {"at the top", "1.2000", "1.1000", 15, 4, "1.2000"},
      {"whole numbers have no separator", "39415", "39215", 115, 0, "39315"},
      {"rounded, halves away from zero", "39216", "39215", 115, 0, "39216"},
  };
  for (const Case& c : cases) {
    auto sOwned = candleScaler(c.max, c.min, {{"1", "1", "1", "1"}});
    auto& s = *sOwned;
    EXPECT_EQ(s.digitalNumber(), c.decimals) << c.name;
    EXPECT_EQ(s.getPriceWithPoint({0, c.y}), c.want) << c.name;
  }
}

TEST(DKLineScalerTest, EmptyBarsAndLowsBelowTheScaleAreOnlyLogged) {
  auto sOwned = candleScaler("10", "5", {{"6", "7", "8", "3"}});
  auto& s = *sOwned;
  testsupport::LogCapture log;
  s.updateScaler();
  EXPECT_TRUE(log.contains("LowPoint")) << "3 + 1 is below 5";
  EXPECT_NEAR(s.kShapes()[0].low.y, 280, 1e-3) << "drawn below the area all the same";
  s.setObjArray(std::vector<Candle>{}, &Candle::open, &Candle::close, &Candle::high, &Candle::low);
  EXPECT_TRUE(log.contains("array is empty"));
  EXPECT_EQ(s.kShapes().size(), 1u);
  EXPECT_EQ(s.xMaxCount, 1);

  auto flatOwned = candleScaler("3", "3", {{"3", "3", "3", "3"}});
  auto& flat = *flatOwned;
  flat.updateScaler();
  EXPECT_EQ(flat.kShapes()[0].body, (ui::Rect{0.5, 200, 4, 0})) << "max = min: span 1, on the area's bottom";
}

}  // namespace
