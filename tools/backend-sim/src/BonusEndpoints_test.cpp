// The bonus history as the app shows it: the records' types and an exchange's status are words in
// the request's language, never a code.
#include "RestApi.h"

#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class BonusHistory : public testing_sim::RestApiFixture {
 protected:
  json::array rows(const char* path, const std::string& locale) {
    auto env = send(inLanguage(request("POST", path, {{"pageNum", "1"}, {"pageSize", "20"}}, token), locale));
    EXPECT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
    return env.at("data").at("list").as_array();
  }
  static std::string text(const json::value& row, const char* key) { return std::string(row.at(key).as_string()); }
  std::string token = login();
};

TEST_F(BonusHistory, TypesAndTheExchangeStatusAreWordsInTheRequestsLanguage) {
  ASSERT_EQ(code(call(token, "POST", "/activity/bonus/bonusExchange")), 200);
  struct Case {
    const char* locale;
    const char* firstType;  // the newest record: the exchange itself
    const char* lastType;
    const char* status;
  };
  for (const Case c : {Case{"en", "Exchanged into cash", "Trading bonus", "Completed"},
                       Case{"de", "In Bargeld umgetauscht", "Handelsbonus", "Abgeschlossen"},
                       Case{"th", "แลกเป็นเงินสด", "โบนัสการเทรด", "สำเร็จ"},
                       Case{"ja", "現金に交換", "取引ボーナス", "完了"}}) {
    SCOPED_TRACE(c.locale);
    const json::array records = rows("/activity/bonus/bonusRecord", c.locale);
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(text(records.front(), "type"), c.firstType);
    EXPECT_EQ(text(records.back(), "type"), c.lastType);
    const json::array exchanges = rows("/activity/bonus/exchangeRecord", c.locale);
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(text(exchanges.front(), "status"), c.status);
  }
}

// The recommended tasks are named in the request's language, like the rest of the centre.
TEST_F(BonusHistory, TheTasksAreNamedInTheRequestsLanguage) {
  for (const auto& [locale, first, last] : {std::tuple{"en", "Open a live account", "Invite a friend"},
                                            std::tuple{"de", "Live-Konto eröffnen", "Einen Freund einladen"},
                                            std::tuple{"th", "เปิดบัญชีจริง", "ชวนเพื่อน"}}) {
    SCOPED_TRACE(locale);
    const json::array tasks = send(inLanguage(request("GET", "/activity/bonus/recommendTask", {}, token), locale)).at("data").as_array();
    ASSERT_EQ(tasks.size(), 4u);
    EXPECT_EQ(text(tasks.front(), "name"), first);
    EXPECT_EQ(text(tasks.back(), "name"), last);
  }
}

}  // namespace
