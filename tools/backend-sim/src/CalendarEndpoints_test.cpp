#include "testing/RestApiFixture.h"

#include <set>

namespace {

namespace json = boost::json;

constexpr std::int64_t kCalendarDayMs = 86400000;
constexpr std::int64_t kCalendarMonday = 1699833600000;  // 2023-11-13 00:00 UTC
const char* const kCalendarWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

class CalendarEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  // The UTC day `days` after kCalendarMonday, the clock standing at `hour` of it.
  json::array day(int days, double hour = 12, const std::map<std::string, std::string>& extra = {},
                  const std::string& token = "", const std::string& locale = "en") {
    const std::int64_t from = kCalendarMonday + days * kCalendarDayMs;
    nowMs = from + std::int64_t(hour * 3600000);
    std::map<std::string, std::string> params{{"from", std::to_string(from)},
                                              {"to", std::to_string(from + kCalendarDayMs - 1000)},
                                              {"pageNo", "1"},
                                              {"pageSize", "100000"}};
    params.insert(extra.begin(), extra.end());
    sim::HttpIn in = request("GET", "/calendar/economic/list", params, token);
    in.generalParam = headerFor(locale);
    auto env = send(in);
    EXPECT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
    return env.at("data").at("list").as_array();
  }
  json::object detail(const json::value& release, const std::string& locale = "en") {
    sim::HttpIn in = request("GET", "/calendar/economic/detail",
                             {{"id", idText(release)}, {"calendarEconomicId", json::serialize(release.at("calendarEconomicId"))}});
    in.generalParam = headerFor(locale);
    auto env = send(in);
    EXPECT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
    return env.contains("data") ? env.at("data").as_object() : json::object{};
  }
  static std::string headerFor(const std::string& locale) {
    std::string header = testing_sim::kGeneralParam;
    const std::string from = R"("locale":"en")";
    header.replace(header.find(from), from.size(), R"("locale":")" + locale + "\"");
    return header;
  }
  static std::string idText(const json::value& release) { return json::serialize(release.at("id")); }
  static std::string text(const json::value& release, const char* key) {
    const auto* v = release.as_object().if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
  }
  static std::string nameOf(const json::value& r) { return text(r, "eventTitle") + "/" + text(r, "countryCode"); }
};

TEST_F(CalendarEndpointsTest, EachWeekdayListsItsOwnReleasesAndAWeekendLittle) {
  std::set<std::int64_t> levels;
  std::set<std::string> countries;
  std::map<std::multiset<std::string>, std::string> seen;  // a day's indicators, and the day that had them
  for (int d = 0; d < 28; ++d) {
    SCOPED_TRACE(std::string(kCalendarWeekdays[d % 7]) + " of week " + std::to_string(d / 7));
    const auto list = day(d);
    std::multiset<std::string> names;
    std::int64_t last = 0;
    int past = 0, coming = 0;
    for (const auto& r : list) {
      names.insert(nameOf(r));
      levels.insert(r.at("level").as_int64());
      countries.insert(text(r, "countryCode"));
      const std::int64_t time = r.at("eventTime").as_int64();
      EXPECT_GE(time, last) << "listed in time order";
      last = time;
      EXPECT_EQ(idText(r).size(), 17u) << "ids lie beyond a double's exact integers";
      if (time <= nowMs) {
        ++past;
      } else {
        ++coming;
        EXPECT_TRUE(text(r, "actualOriginal").empty() && text(r, "actualNum").empty())
            << nameOf(r) << ": a coming release has no actual value yet";
      }
    }
    if (d % 7 < 5) {
      EXPECT_GE(list.size(), 3u);
      EXPECT_LE(list.size(), 12u);
      EXPECT_GT(past, 0);
      EXPECT_GT(coming, 0);
    } else {
      EXPECT_LE(list.size(), 3u) << "markets rest at the weekend";
      for (const auto& r : list) EXPECT_TRUE(std::set<std::string>({"CN", "JP", "NZ"}).count(text(r, "countryCode")));
    }
    if (d % 7 < 5) {
      const auto [it, fresh] = seen.emplace(names, kCalendarWeekdays[d % 7] + std::string(" of week ") + std::to_string(d / 7));
      EXPECT_TRUE(fresh) << "the same releases as " << it->second;
    }
  }
  EXPECT_EQ(levels, (std::set<std::int64_t>{0, 1, 2, 3}));
  EXPECT_GE(countries.size(), 9u);
}

TEST_F(CalendarEndpointsTest, FourWeeksOnTheSameWeekdayHoldsTheSameIndicatorsUnderNewIds) {
  for (int d = 0; d < 7; ++d) {
    std::multiset<std::string> now, later;
    std::set<std::string> ids;
    for (const auto& r : day(d)) now.insert(nameOf(r)), ids.insert(idText(r));
    const auto fourWeeksOn = day(d + 28);
    for (const auto& r : fourWeeksOn) {
      later.insert(nameOf(r));
      EXPECT_FALSE(ids.count(idText(r))) << kCalendarWeekdays[d];
    }
    EXPECT_EQ(now, later) << kCalendarWeekdays[d];
  }
}

TEST_F(CalendarEndpointsTest, FiltersNarrowByCountryAndLevel) {
  std::set<std::string> countries;
  for (int d = 0; d < 28; ++d) {
    for (const auto& r : day(d, 12, {{"countryCategoryCodeList", "US,JP"}, {"levelCategoryCodeList", "3"}})) {
      countries.insert(text(r, "countryCode"));
      EXPECT_EQ(r.at("level").as_int64(), 3);
    }
    EXPECT_EQ(day(d, 12, {{"countryCategoryCodeList", "NZ"}, {"levelCategoryCodeList", "0"}}).size(), 0u);
  }
  EXPECT_EQ(countries, (std::set<std::string>{"US", "JP"}));
}

TEST_F(CalendarEndpointsTest, ADetailsHistoryIsTheIndicatorsEarlierReleasesWhoseValuesChainUp) {
  int checked = 0;
  for (int d = 0; d < 7; ++d) {
    for (const auto& release : day(d, 23.9)) {
      SCOPED_TRACE(nameOf(release));
      const auto data = detail(release);
      const auto& history = data.at("calendarEconomicRecordList").as_array();
      ASSERT_EQ(history.size(), 12u);
      EXPECT_EQ(history[0], release) << "the list and the history tell the same release";
      const std::int64_t time = release.at("eventTime").as_int64();
      for (std::size_t k = 1; k < history.size(); ++k) {
        const auto& newer = history[k - 1];
        const auto& older = history[k];
        const std::int64_t apart = newer.at("eventTime").as_int64() - older.at("eventTime").as_int64();
        EXPECT_TRUE(apart == 7 * kCalendarDayMs || apart == 28 * kCalendarDayMs) << apart;
        EXPECT_EQ((time - older.at("eventTime").as_int64()) % (7 * kCalendarDayMs), 0) << "the same weekday and hour";
        EXPECT_EQ(older.at("calendarEconomicId"), release.at("calendarEconomicId"));
        if (!text(newer, "previousNum").empty() && !text(older, "actualNum").empty()) {
          EXPECT_EQ(text(newer, "previousNum"), text(older, "actualNum")) << "a release's previous is the one before";
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 100);
}

TEST_F(CalendarEndpointsTest, ADetailOfNoReleaseIsNotFound) {
  const auto release = day(3).at(0);
  const std::string id = idText(release);
  const auto notFound = [&](const std::string& id, const std::string& economicId) {
    return code(request("GET", "/calendar/economic/detail", {{"id", id}, {"calendarEconomicId", economicId}}));
  };
  EXPECT_EQ(notFound(id, "1"), 404) << "an id with another indicator is no release";
  EXPECT_EQ(notFound("x", "101"), 404);
  // The same indicator a day later: its weekday is not that one.
  const std::string dayLater = std::to_string(std::stoll(id) + 100);
  EXPECT_EQ(notFound(dayLater, json::serialize(release.at("calendarEconomicId"))), 404);
  EXPECT_EQ(notFound("10000000000000099", "199"), 404) << "no indicator in that place";
}

TEST_F(CalendarEndpointsTest, SomeHistoriesCarryEmptyAndNullValues) {
  bool sawNull = false, sawEmpty = false, sawNone = false;
  for (int d = 0; d < 28; ++d) {
    for (const auto& r : day(d, 23.9)) {
      const auto data = detail(r);
      for (const auto& h : data.at("calendarEconomicRecordList").as_array()) {
        sawNone |= !h.as_object().contains("actualOriginal");
        for (const char* key : {"actualOriginal", "forecastOriginal", "previousOriginal"}) {
          if (!h.as_object().contains(key)) continue;
          sawNull |= h.at(key).as_string() == "null";
          sawEmpty |= h.at(key).as_string().empty();
        }
      }
    }
  }
  EXPECT_TRUE(sawNull);
  EXPECT_TRUE(sawEmpty);
  EXPECT_TRUE(sawNone);
}

TEST_F(CalendarEndpointsTest, RemindersAreKeptPerUser) {
  const std::string token = login();
  json::object coming;
  for (const auto& r : day(1, 6))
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
  const auto mine = find(day(1, 6, {}, token));
  EXPECT_EQ(mine.at("remindStatus").as_string(), "ENABLE");
  EXPECT_EQ(mine.at("remindType").as_string(), "FIFTEEN_MINUTES_AGO");
  EXPECT_FALSE(find(day(1, 6)).contains("remindStatus")) << "signed out, nobody's reminder shows";
  ASSERT_EQ(code(request("PUT", "/calendar/addRemind",
                         {{"calendarEconomicRecordId", id}, {"remindType", "FIFTEEN_MINUTES_AGO"}, {"status", "DISABLE"}},
                         token)),
            200);
  EXPECT_FALSE(find(day(1, 6, {}, token)).contains("remindStatus"));
  day(1, 23.9);
  EXPECT_EQ(code(request("PUT", "/calendar/addRemind",
                         {{"calendarEconomicRecordId", id}, {"remindType", "PUBLISHED"}, {"status", "ENABLE"}}, login())),
            400)
      << "a published release takes no reminder";
}

TEST_F(CalendarEndpointsTest, FilterCategoriesListEveryCountryOnceAndTheLevels) {
  auto env = send(request("GET", "/calendar/filter/category"));
  std::set<std::string> listed;
  for (const auto& c : env.at("data").at("countryCategoryDTOList").as_array())
    EXPECT_TRUE(listed.insert(text(c, "countryCategoryCode")).second) << text(c, "countryCategoryCode");
  for (int d = 0; d < 28; ++d)
    for (const auto& r : day(d)) EXPECT_TRUE(listed.count(text(r, "countryCode"))) << text(r, "countryCode");
  EXPECT_EQ(env.at("data").at("levelCategoryDTOList").as_array().size(), 4u);
}

TEST_F(CalendarEndpointsTest, NamesComeInTheRequestsLanguage) {
  json::value payrolls;
  for (int d = 0; d < 28 && payrolls.is_null(); ++d)
    for (const auto& r : day(d))
      if (r.at("calendarEconomicId") == 101) payrolls = r;
  ASSERT_FALSE(payrolls.is_null());
  struct Case {
    const char* locale;
    const char* title;
    const char* country;
    const char* highest;  // the name of the top importance
  };
  const Case cases[] = {{"en", "Nonfarm Payrolls", "United States", "High"},
                        {"de", "Beschäftigung außerhalb der Landwirtschaft", "Vereinigte Staaten", "Hoch"},
                        {"ja", "非農業部門雇用者数", "米国", "高"},
                        {"th", "การจ้างงานนอกภาคเกษตร", "สหรัฐอเมริกา", "สูง"},
                        {"zh-Hant-TW", "非農就業人數", "美國", "高"},
                        {"zh-Hans", "非农就业人数", "美国", "高"},
                        {"fr", "Nonfarm Payrolls", "United States", "High"}};
  const std::int64_t dayStart = payrolls.at("eventTime").as_int64() / kCalendarDayMs * kCalendarDayMs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    json::value release;
    for (const auto& r : day(int((dayStart - kCalendarMonday) / kCalendarDayMs), 12, {}, "", c.locale))
      if (r.at("id") == payrolls.at("id")) release = r;
    ASSERT_FALSE(release.is_null());
    EXPECT_EQ(text(release, "eventTitle"), c.title);
    EXPECT_EQ(text(release, "countryName"), c.country);
    EXPECT_EQ(text(detail(release, c.locale), "eventTitle"), c.title);
    sim::HttpIn in = request("GET", "/calendar/filter/category");
    in.generalParam = headerFor(c.locale);
    const auto categories = send(in);
    EXPECT_EQ(text(categories.at("data").at("countryCategoryDTOList").at(0), "countryCategoryName"), c.country);
    // Each level is named in words: a chip of stars typed as "*" or of nothing at all reads as a fault.
    const auto& levels = categories.at("data").at("levelCategoryDTOList").as_array();
    EXPECT_EQ(text(levels.back(), "levelCategoryName"), c.highest);
    for (const auto& level : levels) {
      const std::string name = text(level, "levelCategoryName");
      EXPECT_TRUE(!name.empty() && name.find('*') == std::string::npos) << name;
    }
  }
  // Every indicator has its name in every language; in a language of another script none stays English.
  for (const char* locale : {"de", "es", "hi", "it", "ja", "ko", "ms", "pt", "th", "vi", "zh", "zh-Hant-TW"}) {
    const bool otherScript = std::set<std::string>{"hi", "ja", "ko", "th", "zh", "zh-Hant-TW"}.count(locale) > 0;
    for (int d = 0; d < 28; ++d)
      for (const auto& r : day(d, 12, {}, "", locale)) {
        const std::string title = text(r, "eventTitle");
        EXPECT_FALSE(title.empty()) << locale;
        if (otherScript) {
          EXPECT_TRUE(std::any_of(title.begin(), title.end(), [](char ch) { return (unsigned char)ch >= 0x80; }))
              << locale << ": " << title;
        }
      }
  }
}

// A release's description follows the request's language as its name does: every indicator with a
// description has it in each of the twelve other languages, translated rather than the English
// again; one without keeps an empty text; an unknown language gets English.
TEST_F(CalendarEndpointsTest, DescriptionsComeInTheRequestsLanguage) {
  std::map<std::string, json::value> firsts;  // one release of each indicator, by name and country
  for (int d = 0; d < 28; ++d)
    for (const auto& r : day(d)) firsts.emplace(nameOf(r), r);
  ASSERT_FALSE(firsts.empty());
  const json::value& payrolls = firsts.at("Nonfarm Payrolls/US");
  struct Case {
    const char* locale;
    const char* content;
  };
  const Case cases[] = {
      {"en", "The monthly change in the number of people employed, excluding the farming industry."},
      {"de", "Die monatliche Veränderung der Zahl der Beschäftigten ohne die Landwirtschaft."},
      {"ja", "農業部門を除く就業者数の前月からの変化。"},
      {"th", "การเปลี่ยนแปลงรายเดือนของจำนวนผู้มีงานทำ ไม่รวมภาคการเกษตร"},
      {"zh-Hant-TW", "除農業外就業人數的月度變化。"},
      {"fr", "The monthly change in the number of people employed, excluding the farming industry."}};
  for (const auto& c : cases) EXPECT_EQ(text(detail(payrolls, c.locale), "eventContent"), c.content) << c.locale;

  for (const auto& [name, release] : firsts) {
    SCOPED_TRACE(name);
    const std::string english = text(detail(release), "eventContent");
    for (const char* locale : {"de", "es", "hi", "it", "ja", "ko", "ms", "pt", "th", "vi", "zh", "zh-Hant-TW"}) {
      const std::string shown = text(detail(release, locale), "eventContent");
      if (english.empty())
        EXPECT_EQ(shown, "") << locale;
      else
        EXPECT_NE(shown, english) << locale;
    }
  }
}

}  // namespace
