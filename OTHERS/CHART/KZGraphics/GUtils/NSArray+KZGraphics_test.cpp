#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <utility>

#include <memory>

namespace {

constexpr double kEmpty = kKZEmptyValue;

struct Bar {
  std::string open, close, high, low;
  double volume = 0;
  const std::string& kzOpen() const { return open; }
  const std::string& kzClose() const { return close; }
  const std::string& kzHigh() const { return high; }
  const std::string& kzLow() const { return low; }
  double kzVolume() const { return volume; }
};

std::vector<std::shared_ptr<Bar>> bars(std::vector<std::pair<const char*, const char*>> highLow) {
  std::vector<std::shared_ptr<Bar>> out;
  for (auto [h, l] : highLow) out.push_back(std::make_shared<Bar>(Bar{"1", "1", h, l, 0}));
  return out;
}

TEST(KZGraphicsRangeTest, WholeListWithMargin) {
  const auto volume = [](const std::shared_ptr<Bar>& b) { return b->kzVolume(); };
  struct Case {
    std::vector<double> values;
    double base, max, min;
  };
  const Case cases[] = {{{100, 300}, 0.1, 320, 80}, {{-3, -1}, 0, kEmpty, -3}, {{2}, 0.5, 2, 2}};
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<Bar>> list;
    for (double v : c.values) list.push_back(std::make_shared<Bar>(Bar{"", "", "", "", v}));
    double max = 0, min = 0;
    getMax(list, max, min, volume, c.base);
    EXPECT_DOUBLE_EQ(max, c.max);
    EXPECT_DOUBLE_EQ(min, c.min);
  }
  // Numbers and texts count in single precision.
  double max = 0, min = 0;
  getMax(std::vector<std::string>{"1.1", "abc", "2.5"}, max, min, nullptr, 0);
  EXPECT_EQ(max, static_cast<double>(2.5f));
  EXPECT_EQ(min, 0);
  getMax(std::vector<double>{1.1}, max, min, nullptr, 0);
  EXPECT_EQ(max, static_cast<double>(1.1f));
  // An empty list leaves both untouched.
  max = 7, min = 3;
  getMax(std::vector<double>{}, max, min, nullptr, 0.1);
  EXPECT_EQ(max, 7);
  EXPECT_EQ(min, 3);
}

TEST(KZGraphicsRangeTest, IndexWindowIsClampedAndAnEmptyWindowGivesTheStartValues) {
  std::vector<double> values = {5, 1, 9, 4};
  const auto self = [](double v) { return v; };
  struct Case {
    KZRange range;
    double max, min;
  };
  const Case cases[] = {{{1, 2}, 9, 1}, {{0, 4}, 9, 1}, {{3, 10}, 4, 4}, {{2, 0}, kEmpty, 3.4028234663852886e38},
                        {{-5, 7}, 5, 1}, {{10, 2}, kEmpty, 3.4028234663852886e38}};
  for (const auto& c : cases) {
    double max = 0, min = 0;
    getMax(values, max, min, self, c.range, 0);
    EXPECT_EQ(max, c.max) << c.range.location << "+" << c.range.length;
    EXPECT_EQ(min, c.min) << c.range.location << "+" << c.range.length;
  }
}

TEST(KZGraphicsRangeTest, CandleExtremesTakeTheEarliestOfEqualValues) {
  auto list = bars({{"1.2", "1.0"}, {"1.5", "0.9"}, {"1.5", "0.9"}});
  double max = 0, min = 0;
  std::int64_t maxIndex = -1, minIndex = -1;
  getKLineMax(list, max, min, maxIndex, minIndex, {0, 3});
  EXPECT_EQ(max, 1.5);
  EXPECT_EQ(maxIndex, 1);
  EXPECT_EQ(min, 0.9);
  EXPECT_EQ(minIndex, 1);

  // Text order would pick "9.5" over "10.2".
  auto crossing = bars({{"9.5", "9.1"}, {"10.2", "9.0"}});
  getKLineMax(crossing, max, min, maxIndex, minIndex, {0, 2});
  EXPECT_EQ(max, 10.2);
  EXPECT_EQ(maxIndex, 1);

  getKLineMax(list, max, min, maxIndex, minIndex, {1, 0});
  EXPECT_EQ(max, kEmpty);
  EXPECT_EQ(min, 3.4028234663852886e38);
  EXPECT_EQ(maxIndex, 0);
  EXPECT_EQ(minIndex, 0);
}

TEST(KZGraphicsLabelTest, AxisAndPercentageLabels) {
  EXPECT_EQ(splitWithMax(1.25, 1.05, 4, "%.2f", ""),
            (std::vector<std::string>{"1.25", "1.20", "1.15", "1.10", "1.05"}));
  EXPECT_EQ(splitWithMax(2000, 0, 2, "%.f", "手"), (std::vector<std::string>{"2000手", "1000手", "0手"}));
  EXPECT_EQ(splitWithMax(5, 1, 0, "%.f", ""), (std::vector<std::string>{"1"})) << "no intervals: only the minimum";

  EXPECT_EQ(percentageStringWithBase({"1.2000", "1.2120", "1.1880", "1.23456", "0.9"}, 1.2),
            (std::vector<std::string>{"0.00%", "+1.00%", "-1.00%", "+2.88%", "-25.00%"}));
  EXPECT_EQ(percentageStringWithBase({"999.99", "1000.01"}, 1000), (std::vector<std::string>{"0.00%", "0.00%"}))
      << "a move too small to show is no change, never \"-0.00%\"";
  EXPECT_EQ(percentageStringWithBase({"1.2", "x"}, 0), (std::vector<std::string>{"0.00%", "0.00%"}));
  EXPECT_EQ(percentageStringWithBase({"1e30"}, 1).size(), 1u) << "a huge text does not overflow the cut";
}

// An indicator axis around zero (MACD) must not label a value too small to show as "-0.00".
TEST(KZGraphicsLabelTest, AValueThatRoundsToZeroHasNoMinus) {
  EXPECT_EQ(splitWithMax(0.02, -0.02, 4, "%.2f", ""),
            (std::vector<std::string>{"0.02", "0.01", "0.00", "-0.01", "-0.02"}));
  EXPECT_EQ(splitWithMax(0.0004, -0.0041, 3, "%.2f", "万手"),
            (std::vector<std::string>{"0.00万手", "0.00万手", "0.00万手", "0.00万手"}));
  const std::pair<const char*, const char*> texts[] = {
      {"-0.00", "0.00"},   {"-0", "0"},         {"-0.000000", "0.000000"}, {"-0.00万手", "0.00万手"},
      {"-0.01", "-0.01"},  {"-10.00", "-10.00"}, {"-0.001", "-0.001"},     {"-.5", "-.5"},
      {"0.00", "0.00"},    {"-", "-"},           {"", ""},                 {"-nan", "-nan"},
      {"-0.00e+00", "0.00e+00"}};
  for (const auto& [text, shown] : texts) EXPECT_EQ(kzWithoutNegativeZero(text), shown) << text;
  EXPECT_EQ(kzFixedText(-0.004, 2), "0.00");
  EXPECT_EQ(kzFixedText(-0.005001, 2), "-0.01") << "a non-zero value keeps its sign";
  EXPECT_EQ(kzFixedText(-1e-300, 4), "0.0000");
  EXPECT_EQ(kzFixedText(1.23456, 3), "1.235");
}

TEST(KZGraphicsSeriesTest, SeriesRangeSkipsTheEmptyMarker) {
  struct Case {
    const char* series;
    double max, min;
  };
  const Case cases[] = {
      {R"([{"MA5": 1.1754943508222875e-38, "MA10": 2.0}, {"MA5": 3.0, "MA10": 2.5}])", 3, 2},
      {"[]", kEmpty, 3.4028234663852886e38},
      {R"([{"MA5": 1.1754943508222875e-38}])", kEmpty, 3.4028234663852886e38},
      {R"([{"DIFF": -0.5, "DEA": 0.25}])", static_cast<double>(0.25f), -0.5},
  };
  for (const auto& c : cases) {
    double max = 0, min = 0;
    getDictionaryArray(boost::json::parse(c.series).as_array(), max, min);
    EXPECT_EQ(max, c.max) << c.series;
    EXPECT_EQ(min, c.min) << c.series;
  }
}

TEST(KZGraphicsRecordTest, ScriptRecordsKeepTheBarsOwnTexts) {
  EXPECT_TRUE(JsonFromObj(std::vector<std::shared_ptr<Bar>>{}).empty());
  EXPECT_TRUE(JsonFrmVolums(std::vector<std::shared_ptr<Bar>>{}).empty());
  std::vector<std::shared_ptr<Bar>> list = {std::make_shared<Bar>(Bar{"1.08345", "1.08350", "1.08400", "1.08300", 1500}),
                                            std::make_shared<Bar>(Bar{"2", "3", "4", "1", 7})};
  const auto records = JsonFromObj(list);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].open, "1.08345");
  EXPECT_EQ(records[0].close, "1.08350");
  EXPECT_EQ(records[0].high, "1.08400");
  EXPECT_EQ(records[0].low, "1.08300");
  EXPECT_EQ(records[1].close, "3");
  const auto volumes = JsonFrmVolums(list);
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_EQ(volumes[0].volum, 1500);
  EXPECT_EQ(volumes[1].volum, 7);
}

}  // namespace
