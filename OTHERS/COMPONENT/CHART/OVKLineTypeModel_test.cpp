#include "COMPONENT/CHART/OVKLineTypeModel.h"

#include "Foundation/ModelMapping.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(OVKLineTypeModel, DecodesEitherNamingOfTheKeys) {
  struct Case { const char* json; const char* code; const char* title; int64_t seconds; bool line; };
  const Case cases[] = {
      {R"({"type":"DAY","desc":"1D","seconds":86400})", "DAY", "1D", 86400, false},
      {R"({"code":"MINUTE1","type":"X","title":"Time","desc":"Y","seconds":"60","isTLine":true})", "MINUTE1", "Time", 60,
       true},
  };
  for (const auto& c : cases) {
    const auto model = foundation::modelFromJsonText<OVKLineTypeModel>(c.json);
    ASSERT_TRUE(model) << c.json;
    EXPECT_EQ(model->code, c.code);
    EXPECT_EQ(model->title, c.title);
    EXPECT_EQ(model->seconds, c.seconds);
    EXPECT_EQ(model->isTLine, c.line);
  }
}

TEST(OVKLineTypeModel, BuiltInPeriods) {
  struct Period { const char* title; const char* code; int64_t seconds; };
  const std::vector<Period> expected = {
      {"M1", "MINUTE1", 60},      {"M5", "MINUTE5", 300},   {"M15", "MINUTE15", 900},
      {"M30", "MINUTE30", 1800},  {"1H", "MINUTE60", 3600}, {"4H", "HOUR4", 14400},
      {"1D", "DAY", 86400},       {"1W", "WEEK", 604800},   {"1MO", "MONTH", 2592000},
  };
  const auto periods = OVKLineTypeModel::defaultLineTypeArray();
  ASSERT_EQ(periods.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(periods[i].title, expected[i].title);
    EXPECT_EQ(periods[i].code, expected[i].code);
    EXPECT_EQ(periods[i].seconds, expected[i].seconds);
    EXPECT_FALSE(periods[i].isTLine) << expected[i].title;
  }

  OVSetLocalizedStringsStandIn({{"Deal_Time", "Time"}});
  const OVKLineTypeModel line = OVKLineTypeModel::timeTypeModel();
  EXPECT_EQ(line.title, "Time");
  EXPECT_EQ(line.code, "MINUTE1");
  EXPECT_EQ(line.seconds, 60);
  EXPECT_TRUE(line.isTLine);
  OVSetLocalizedStringsStandIn({});
}
