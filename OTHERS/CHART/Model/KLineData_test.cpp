#include "CHART/Model/KLineData.h"

#include "CATEGORY/NSDate+Display.h"

#include "CHART/Model/MATimeModel.h"
#include "CHART/Model/TimeModel.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "NETWORK/OVModelClass.h"
#include "support/DeviceTimeZone.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

namespace json = boost::json;

constexpr KZRGBColor kRise{221, 41, 77}, kFall{33, 188, 65}, kGrey{170, 170, 170};

std::shared_ptr<KLineData> bar(const char* open, const char* close, const char* high = "3", const char* low = "1") {
  auto b = std::make_shared<KLineData>();
  b->openPrice = open, b->closePrice = close, b->highestPrice = high, b->lowestPrice = low;
  return b;
}

template <class T>
std::vector<std::shared_ptr<T>> mappedModels(const json::value& list) {
  return OVModelClass::modelsOf<T>(OVModelClass::of<T>().map(list));
}

class ChartModelTest : public ::testing::Test {
 protected:
  testsupport::DeviceTimeZone zone{"UTC"};
};

TEST_F(ChartModelTest, BarsWithAZeroOrMissingPriceAreDropped) {
  struct Case {
    const char* list;
    size_t kept;
  };
  const Case cases[] = {
      {R"([{"o":"1.1","c":"1.2","h":"1.3","l":"1.0","t":0},{"o":"1.1","c":"1.2","h":"0","l":"1.0","t":0},
           {"o":"1.1","c":"1.2","h":"1.3","l":"1.0","t":0}])", 2},
      {R"([{"o":"1.1","c":"1.2","h":"1.3"}])", 0},
      {R"([{"o":"1.1","c":"abc","h":"1.3","l":"1.0"}])", 0},
      {R"([{"o":"0.0","c":"1.2","h":"1.3","l":"1.0"}])", 0},
      {R"([{"o":1.1,"c":1.2,"h":1.3,"l":1.0,"f":1500}])", 1},
      {R"([5, "x", null, {"o":"1","c":"1","h":"1","l":"1"}])", 1},
      {R"({"o":"1"})", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(mappedModels<KLineData>(json::parse(c.list)).size(), c.kept) << c.list;

  auto mapped = mappedModels<KLineData>(json::parse(R"([{"o":1.1,"c":"1.20","h":1.3,"l":1.0,"f":1500,"t":1700000000000}])"));
  ASSERT_EQ(mapped.size(), 1u);
  const auto& b = *mapped[0];
  EXPECT_EQ(b.kzOpen(), "1.1");
  EXPECT_EQ(b.kzClose(), "1.20") << "price texts are kept as sent";
  EXPECT_EQ(b.kzVolume(), 1500.0);
  EXPECT_EQ(b.date().secondsSince1970(), 1700000000);
  EXPECT_EQ(b.kzKLineDateStr(), "11/14/2023, 10:13\u00a0PM");
}

// A bar's price decides whether the bar is kept, the same whether the answer's bars are read
// straight from its text or mapped from a parsed list: a price must read as a non-zero single-
// precision number, leading characters of a number enough.
TEST_F(ChartModelTest, AnAnswersBarsAreKeptOnTheirPricesReadEitherWay) {
  struct Case {
    const char* price;  // JSON text of the open; the other prices are "1.1"
    bool kept;
  };
  const Case cases[] = {
      {R"("1.08123")", true},   {R"("-0.5")", true},     {R"("0")", false},        {R"("0.000")", false},
      {R"("-0.0")", false},     {R"("00.5")", true},     {R"(".5")", true},        {R"("5.")", true},
      {R"("1e-50")", false},    {R"("1e-40")", true},    {R"("1e39")", true},      {R"("0x1p3")", true},
      {R"(" 1.2")", true},      {R"("1.2abc")", true},   {R"("abc")", false},      {R"("inf")", false},
      {R"("nan")", false},      {R"("")", false},        {R"("-")", false},        {R"("1..2")", true},
      {R"("0.0000000000000000001")", true},              {R"("0.00000000000000000000000000000000000000000000001")", false},
      {R"("123456789012345678901234")", true},           {"0.00001", true},        {"0", false},
      {"-0", false},            {"1e-50", false},        {"true", true},           {"false", false},
      {"null", false},          {R"({"x":1})", false},
  };
  for (const auto& c : cases) {
    const std::string list = std::string(R"([{"t":1700000000000,"c":"1.1","h":"1.1","l":"1.1","o":)") + c.price + "}]";
    const auto answer = std::make_shared<const std::string>(R"({"code":200,"data":)" + list + "}");
    const auto read = OVResponse::responseResultWithOCResponseObject(answer, std::nullopt, OVModelClass::of<KLineData>());
    EXPECT_EQ(read.models<KLineData>().size(), c.kept ? 1u : 0u) << c.price;
    EXPECT_EQ(mappedModels<KLineData>(json::parse(list)).size(), c.kept ? 1u : 0u) << c.price;
    for (const auto& b : read.models<KLineData>()) EXPECT_EQ(b->date().secondsSince1970(), 1700000000) << c.price;
  }
}

TEST_F(ChartModelTest, PriceChangeAndRate) {
  struct Case {
    const char* open;
    const char* close;
    const char* change;
    const char* rate;
  };
  const Case cases[] = {
      {"2", "1.9", "-0.1", "-5.00%"},
      {"1.2", "1.21", "0.01", "+0.83%"},
      {"1.08345", "1.08345", "0", "0.00%"},
      {"0", "1.5", "1.5", ""},  // no rate for an open of 0
      {"", "1.5", "", ""},      // nothing without an open
  };
  for (const auto& c : cases) {
    auto b = bar(c.open, c.close);
    b->calcutePriceChange();
    EXPECT_EQ(b->price_changeStr, c.change) << c.open << " -> " << c.close;
    EXPECT_EQ(b->price_change_rateStr, c.rate) << c.open << " -> " << c.close;
  }
}

TEST_F(ChartModelTest, ValuesBoxOfABarIsBuiltOnceWithItsColours) {
  auto b = bar("1.10", "1.20000", "1.30", "1.20");
  b->setTime(1700000000000);
  b->calcutePriceChange();
  const QueryViewAbstract::Rows expected = {{"时间", "11/14/2023, 10:13\u00a0PM"}, {"开盘", "1.1"},   {"收盘", "1.2"},
                                            {"最高", "1.3"},              {"最低", "1.2"},   {"涨跌额", "0.1"},
                                            {"涨跌幅", "+9.09%"}};
  EXPECT_EQ(b->valueForKeyArray(), expected);
  const auto keys = b->queryKeyForColor();
  EXPECT_EQ(keys.size(), 7u);
  for (const auto& [title, color] : keys) EXPECT_EQ(color, (KZRGBColor{182, 197, 211})) << title;
  const auto values = b->queryValueForColor();
  EXPECT_EQ(values.at("11/14/2023, 10:13\u00a0PM"), (KZRGBColor{149, 149, 149}));
  EXPECT_EQ(values.at("1.1"), kFall) << "open below close";
  EXPECT_EQ(values.at("1.3"), kRise) << "high above close";
  EXPECT_EQ(values.at("1.2"), kGrey) << "close and low share one entry, equal to the close";
  EXPECT_EQ(values.at("0.1"), kRise);

  b->closePrice = "1.25";  // a tick after the box was built
  EXPECT_EQ(b->valueForKeyArray()[2].second, "1.2");
}

TEST_F(ChartModelTest, ColourRules) {
  EXPECT_EQ(KLineData::colorForPrice(2, 1), kRise);
  EXPECT_EQ(KLineData::colorForPrice(1, 2), kFall);
  EXPECT_EQ(KLineData::colorForPrice(1, 1), kGrey);
  EXPECT_EQ(KLineData::colorForBase(0.5), kRise);
  EXPECT_EQ(KLineData::colorForBase(-0.5), kFall);
  EXPECT_EQ(KLineData::colorForBase(0), kGrey);
}

TEST_F(ChartModelTest, TimeSharePointsNormaliseMappedPricesOnly) {
  auto points = mappedModels<TimeModel>(json::parse(R"([{"c":"1.23450","t":1700000000000},{"t":0},{"c":2.5}])"));
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0]->price, "1.2345");
  EXPECT_EQ(points[0]->kzTimeString(), ov_dateText(points[0]->date(), OVDateShown::time)) << "the lists' clock";
  EXPECT_EQ(points[1]->price, "0") << "a missing price is the text of 0";
  EXPECT_EQ(points[2]->price, "2.5");
  EXPECT_EQ(points[0]->kzTimePrice(), 1.2345);
  EXPECT_EQ(points[0]->kzVolume(), 0);
  EXPECT_EQ(points[0]->kzTimeAveragePrice(), 0);

  points[0]->price = "1.23450";
  EXPECT_EQ(points[0]->kzTimePriceString(), "1.23450");
  EXPECT_EQ(points[0]->valueForKeyArray(),
            (QueryViewAbstract::Rows{{"价格", "1.23450"}, {"成交时间", ov_dateText(points[0]->date(), OVDateShown::dayAndTime)}}));
  points[0]->preClosePrice = "1.2";
  EXPECT_EQ(points[0]->kzTimeClosePrice(), 1.2);

  testsupport::DeviceTimeZone tokyo("Asia/Tokyo");
  TimeModel point;
  point.setTime(1700000000000);
  EXPECT_EQ(point.timeString(), "7:13\u00a0AM") << "the device's zone on the language's clock";
  EXPECT_EQ(point.valueForKeyArray()[1].second, "11/15/2023, 7:13\u00a0AM") << "the box in the device's zone too";

  EXPECT_EQ(MATimeModel::modelWithPrice(1.5)->kzTimeAveragePrice(), 1.5);
}

}  // namespace
