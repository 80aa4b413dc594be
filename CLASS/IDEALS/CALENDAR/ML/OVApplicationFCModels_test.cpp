// The calendar's models as the back end's JSON maps onto them: the reminder offsets still open,
// the actual value's colour, the flag name, the filter sections and the detail's two lists.
#include "IDEALS/CALENDAR/ML/OVApplicationFCDetailModel.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCFilterModel.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCListModel.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

OVApplicationFCListModel releaseFrom(std::string_view json) {
  auto model = foundation::modelFromJsonText<OVApplicationFCListModel>(json);
  EXPECT_TRUE(model.has_value()) << json;
  return model.value_or(OVApplicationFCListModel{});
}

class CalendarModelsTest : public testsupport::ManualClockTest {
 protected:
  void SetUp() override {
    OVSetLocalizedStringsStandIn({{"Calendar_When_Publish", "At release"},
                                  {"Calendar_Preview_Minutes", "%@ min before"},
                                  {"Home_Genius_Filter_All", "All"},
                                  {"Open_Real_Country", "Country"},
                                  {"Calendar_Level", "Importance"}});
  }
  void TearDown() override { OVSetLocalizedStringsStandIn({}); }

  // A release `seconds` after the manual clock's now.
  OVApplicationFCListModel releaseIn(double seconds) {
    OVApplicationFCListModel r;
    r.eventTime = (clock().secondsSince1970() + seconds) * 1000;
    return r;
  }
};

std::vector<std::string> types(const std::vector<OVApplicationFCPickerDataModel>& offsets) {
  std::vector<std::string> out;
  for (const auto& o : offsets) out.push_back(o.type);
  return out;
}

TEST_F(CalendarModelsTest, OffsetsStayWhileStrictlyMoreTimeIsLeftThanThey) {
  struct Case {
    double secondsAhead;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {4 * 60, {"PUBLISHED"}},
      {5 * 60, {"PUBLISHED"}},
      {20 * 60, {"PUBLISHED", "FIVE_MINUTES_AGO", "TEN_MINUTES_AGO", "FIFTEEN_MINUTES_AGO"}},
      {61 * 60,
       {"PUBLISHED", "FIVE_MINUTES_AGO", "TEN_MINUTES_AGO", "FIFTEEN_MINUTES_AGO", "HALF_HOUR_AGO", "ONE_HOUR_AGO"}},
      {0, {}},
      {-60, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(types(releaseIn(c.secondsAhead).pickerDataModels()), c.expected) << c.secondsAhead;

  const auto all = releaseIn(3600 * 2).pickerDataModels();
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0].title, "At release");
  EXPECT_EQ(all[3].title, "15 min before");
  EXPECT_EQ(all[5].timeOffset, 60);
  EXPECT_TRUE(OVApplicationFCListModel{}.pickerDataModels().empty()) << "a release without a time offers nothing";
}

TEST_F(CalendarModelsTest, OffsetsFollowTheClockOnEachRead) {
  auto r = releaseIn(20 * 60);
  EXPECT_EQ(r.pickerDataModels().size(), 4u);
  advance(6 * 60);
  EXPECT_EQ(r.pickerDataModels().size(), 3u);
}

TEST_F(CalendarModelsTest, ActualColourComparesTheNumbers) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  struct Case {
    std::optional<std::string> actual, previous;
    ui::Color expected;
  };
  const Case cases[] = {
      {"1.5", "1.50", theme.titleColor_new},  {"2", "1.9", theme.increasePriceTextColor},
      {"-0.3", "0", theme.decreasePriceTextColor}, {std::nullopt, "5", theme.titleColor_new},
      {"5", std::nullopt, theme.titleColor_new}, {"", "0", theme.titleColor_new},
      {" 3.2K", "3.1", theme.increasePriceTextColor},
  };
  for (const auto& c : cases) {
    OVApplicationFCListModel r;
    r.actualNum = c.actual;
    r.previousNum = c.previous;
    EXPECT_EQ(r.u_actualColor(), c.expected) << c.actual.value_or("nil") << " vs " << c.previous.value_or("nil");
  }
}

TEST_F(CalendarModelsTest, ReleaseMapsTheDisplayTextsAndKeepsLongIdsDigitForDigit) {
  const auto r = releaseFrom(R"({"id": 12345678901234567, "calendarEconomicId": 101, "eventTime": 1700000000000,
      "actualOriginal": "2.1%", "actual": "ignored", "actualNum": "2.1", "previousOriginal": "",
      "level": 3, "remindStatus": "ENABLE", "remindType": "HALF_HOUR_AGO", "countryCode": "US"})");
  EXPECT_EQ(r.id, "12345678901234567");
  EXPECT_EQ(r.calendarEconomicId, "101");
  EXPECT_EQ(r.u_actual(), "2.1%");
  EXPECT_EQ(r.u_previous(), "") << "an empty text is kept, not taken as absent";
  EXPECT_FALSE(r.u_forecast().has_value());
  EXPECT_EQ(r.level, 3);
  ASSERT_TRUE(r.u_eventTime().has_value());
  EXPECT_DOUBLE_EQ(r.u_eventTime()->secondsSince1970(), 1700000000.0);
  EXPECT_TRUE(r.u_remindStatus());
  EXPECT_FALSE(releaseFrom(R"({"remindStatus": "enable"})").u_remindStatus()) << "the status is case-sensitive";
  EXPECT_FALSE(releaseFrom("{}").u_eventTime().has_value());
}

// What a row shows of a value: the server's placeholder words are never shown as they stand.
TEST_F(CalendarModelsTest, AShownValueIsTheTextOrDashesButNeverAPlaceholderWord) {
  const struct {
    std::optional<std::string> sent;
    const char* shown;
  } cases[] = {{"2.1%", "2.1%"}, {std::nullopt, "--"}, {"", ""}, {"null", "--"}, {"NULL", "--"}, {"nil", "--"},
               {"NSNull", "--"}, {"-3.000M", "-3.000M"}};
  for (const auto& c : cases) EXPECT_EQ(OVApplicationFCListModel::u_shownValue(c.sent), c.shown) << c.sent.value_or("(none)");
}

TEST_F(CalendarModelsTest, OnlyPlainCodesNameAFlag) {
  struct Case {
    std::optional<std::string> code;
    bool names;
  };
  const Case cases[] = {{"US", true}, {"EUR", true}, {"cn", true},   {"../../x", false}, {"U", false},
                        {"USDX", false}, {"U/", false}, {"", false}, {std::nullopt, false}};
  for (const auto& c : cases) {
    OVApplicationFCListModel r;
    r.countryCode = c.code;
    EXPECT_EQ(r.u_flagImageName().has_value(), c.names) << c.code.value_or("nil");
    if (!c.names) {
      EXPECT_EQ(r.u_country_flags(), nullptr);
    }
  }
}

TEST_F(CalendarModelsTest, FilterAnswerAlwaysGivesTwoSectionsWithAllFirst) {
  auto data = foundation::modelFromJsonText<OVApplicationFCFilterDataModel>(
      R"({"countryCategoryDTOList": [{"countryCategoryCode": "US", "countryCategoryName": "United States"}, 7,
                                     {"countryCategoryCode": "JP", "countryCategoryName": "Japan"}],
          "levelCategoryDTOList": []})");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->u_sectionDatas.size(), 2u);
  const auto& countries = data->u_sectionDatas[0];
  EXPECT_EQ(countries.sectionTitle, "Country");
  ASSERT_EQ(countries.datas.size(), 3u) << "elements that are no objects are skipped";
  EXPECT_TRUE(countries.datas[0]->u_isAll);
  EXPECT_EQ(countries.datas[0]->categoryName, "All");
  EXPECT_FALSE(countries.datas[0]->categoryCode.has_value());
  EXPECT_EQ(countries.datas[2]->categoryCode, "JP");
  EXPECT_FALSE(countries.datas[1]->u_selected);
  const auto& levels = data->u_sectionDatas[1];
  EXPECT_EQ(levels.sectionTitle, "Importance");
  ASSERT_EQ(levels.datas.size(), 1u);
  EXPECT_TRUE(levels.datas[0]->u_isAll);

  auto level = foundation::modelFromJsonText<OVApplicationFCFilterModel>(R"({"levelCategoryCode": "3", "levelCategoryName": "High"})");
  EXPECT_EQ(level->categoryCode, "3");
  EXPECT_EQ(foundation::modelFromJsonText<OVApplicationFCFilterDataModel>("{}")->u_sectionDatas.size(), 2u);
}

TEST_F(CalendarModelsTest, DetailShowsTheChartOnlyForAnEffectiveValue) {
  struct Case {
    const char* records;
    bool showChart;
  };
  const Case cases[] = {
      {R"([{"actualOriginal": "null", "forecastOriginal": "NULL", "previousOriginal": "nil"}, {}])", false},
      {R"([{"previousOriginal": ""}])", false},
      {R"([{"actualOriginal": "null"}, {"forecastOriginal": "1.2%"}])", true},
      {"[]", false},
  };
  for (const auto& c : cases) {
    auto detail = foundation::modelFromJsonText<OVApplicationFCDetailModel>(
        std::string(R"({"calendarEconomicRecordList": )") + c.records + "}");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->u_showChart(), c.showChart) << c.records;
  }
  EXPECT_FALSE(foundation::modelFromJsonText<OVApplicationFCDetailModel>("{}")->u_showChart());
}

TEST_F(CalendarModelsTest, DetailSeriesIsReversedWithoutEmptyActuals) {
  auto detail = foundation::modelFromJsonText<OVApplicationFCDetailModel>(R"({"id": "9", "eventContent": "About",
      "calendarEconomicRecordList": [{"id": 3, "actualOriginal": "3"}, {"id": 2, "actualOriginal": ""},
                                     "junk", {"id": 1, "actualOriginal": "1"}, {"id": 0}]})");
  ASSERT_TRUE(detail);
  std::vector<std::string> history, series;
  for (const auto& r : detail->u_calendarEconomicRecordList) history.push_back(r->id);
  for (const auto& r : detail->u_reverse_calendarEconomicRecordList) series.push_back(r->id);
  EXPECT_EQ(history, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_EQ(series, (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(detail->u_reverse_calendarEconomicRecordList[1], detail->u_calendarEconomicRecordList[0])
      << "the series holds the history's own models";
}

}  // namespace
