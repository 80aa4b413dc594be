#include "testing/RestApiFixture.h"

namespace {

namespace json = boost::json;

constexpr std::int64_t kSlotMs = 40 * 60 * 1000;

class CalendarEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  // The day around the fixture's clock, in UTC.
  json::array day(const std::map<std::string, std::string>& extra = {}, const std::string& token = "") {
    const std::int64_t from = nowMs / 86400000 * 86400000;
    std::map<std::string, std::string> params{{"from", std::to_string(from)},
                                              {"to", std::to_string(from + 86399000)},
                                              {"pageNo", "1"},
                                              {"pageSize", "100000"}};
    params.insert(extra.begin(), extra.end());
    auto env = send(request("GET", "/calendar/economic/list", params, token));
    EXPECT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
    return env.at("data").at("list").as_array();
  }
  static std::string idText(const json::value& release) { return json::serialize(release.at("id")); }
};

TEST_F(CalendarEndpointsTest, ADayHoldsPastAndComingReleasesOfEveryLevel) {
  const auto list = day();
  ASSERT_EQ(list.size(), 36u);
  std::set<std::int64_t> levels;
  std::set<std::string> countries;
  int past = 0, coming = 0;
  for (const auto& r : list) {
    levels.insert(r.at("level").as_int64());
    countries.insert(std::string(r.at("countryCode").as_string()));
    const bool published = r.at("eventTime").as_int64() <= nowMs;
    (published ? past : coming)++;
    if (!published) {
      const auto* actual = r.as_object().if_contains("actualOriginal");
      EXPECT_TRUE(!actual || actual->as_string().empty()) << "a coming release has no actual value yet";
    }
  }
  EXPECT_EQ(levels, (std::set<std::int64_t>{0, 1, 2, 3}));
  EXPECT_GE(countries.size(), 6u);
  EXPECT_GT(past, 0);
  EXPECT_GT(coming, 0);
  EXPECT_EQ(idText(list[0]).size(), 17u) << "ids lie beyond a double's exact integers";
}

TEST_F(CalendarEndpointsTest, FiltersNarrowByCountryAndLevel) {
  for (const auto& r : day({{"countryCategoryCodeList", "US,JP"}, {"levelCategoryCodeList", "3"}}))
    EXPECT_EQ(r.at("countryCode").as_string(), "US");
  EXPECT_EQ(day({{"countryCategoryCodeList", "US"}, {"levelCategoryCodeList", "1"}}).size(), 0u);
}

TEST_F(CalendarEndpointsTest, DetailListsTheIndicatorsHistoryNewestFirst) {
  const auto list = day();
  const auto& release = list[0].as_object();
  auto env = send(request("GET", "/calendar/economic/detail",
                          {{"id", idText(release)}, {"calendarEconomicId", json::serialize(release.at("calendarEconomicId"))}}));
  ASSERT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
  const auto& history = env.at("data").at("calendarEconomicRecordList").as_array();
  ASSERT_EQ(history.size(), 12u);
  EXPECT_EQ(history[0].at("id"), release.at("id"));
  for (std::size_t k = 1; k < history.size(); ++k) {
    EXPECT_LT(history[k].at("eventTime").as_int64(), history[k - 1].at("eventTime").as_int64());
    EXPECT_EQ(history[k].at("calendarEconomicId"), release.at("calendarEconomicId"));
  }
  EXPECT_EQ(code(request("GET", "/calendar/economic/detail", {{"id", idText(release)}, {"calendarEconomicId", "1"}})), 404)
      << "an id with another indicator is no release";
  EXPECT_EQ(code(request("GET", "/calendar/economic/detail", {{"id", "x"}, {"calendarEconomicId", "101"}})), 404);
}

TEST_F(CalendarEndpointsTest, SomeHistoriesCarryEmptyAndNullValues) {
  bool sawNull = false, sawEmpty = false;
  for (const auto& r : day()) {
    auto env = send(request("GET", "/calendar/economic/detail",
                            {{"id", idText(r)}, {"calendarEconomicId", json::serialize(r.at("calendarEconomicId"))}}));
    for (const auto& h : env.at("data").at("calendarEconomicRecordList").as_array()) {
      for (const char* key : {"actualOriginal", "forecastOriginal", "previousOriginal"}) {
        if (!h.as_object().contains(key)) continue;
        sawNull |= h.at(key).as_string() == "null";
        sawEmpty |= h.at(key).as_string().empty() && h.at("eventTime").as_int64() <= nowMs;
      }
    }
  }
  EXPECT_TRUE(sawNull);
  EXPECT_TRUE(sawEmpty);
}

TEST_F(CalendarEndpointsTest, RemindersAreKeptPerUser) {
  const std::string token = login();
  json::object coming;
  for (const auto& r : day())
    if (r.at("eventTime").as_int64() > nowMs + 20 * 60000) {
      coming = r.as_object();
      break;
    }
  ASSERT_FALSE(coming.empty());
  const std::string id = idText(coming);
  EXPECT_EQ(code(request("PUT", "/calendar/addRemind",
                         {{"calendarEconomicRecordId", id}, {"remindType", "FIFTEEN_MINUTES_AGO"}, {"status", "ENABLE"}})),
            402)
      << "a reminder needs a session";
  EXPECT_EQ(code(request("PUT", "/calendar/addRemind",
                         {{"calendarEconomicRecordId", id}, {"remindType", "SOON"}, {"status", "ENABLE"}}, token)),
            400);
  ASSERT_EQ(code(request("PUT", "/calendar/addRemind",
                         {{"calendarEconomicRecordId", id}, {"remindType", "FIFTEEN_MINUTES_AGO"}, {"status", "ENABLE"}},
                         token)),
            200);
  const auto find = [&](const json::array& list) {
    for (const auto& r : list)
      if (idText(r) == id) return r.as_object();
    return json::object{};
  };
  const auto mine = find(day({}, token));
  EXPECT_EQ(mine.at("remindStatus").as_string(), "ENABLE");
  EXPECT_EQ(mine.at("remindType").as_string(), "FIFTEEN_MINUTES_AGO");
  EXPECT_FALSE(find(day()).contains("remindStatus")) << "signed out, nobody's reminder shows";
  ASSERT_EQ(code(request("PUT", "/calendar/addRemind",
                         {{"calendarEconomicRecordId", id}, {"remindType", "FIFTEEN_MINUTES_AGO"}, {"status", "DISABLE"}},
                         token)),
            200);
  EXPECT_FALSE(find(day({}, token)).contains("remindStatus"));
}

TEST_F(CalendarEndpointsTest, FilterCategoriesListCountriesAndLevels) {
  auto env = send(request("GET", "/calendar/filter/category"));
  EXPECT_EQ(env.at("data").at("countryCategoryDTOList").as_array().size(), 8u);
  EXPECT_EQ(env.at("data").at("levelCategoryDTOList").as_array().size(), 4u);
}

}  // namespace
