// The back end's own texts follow the "locale" of the device header: the thirteen languages the
// client offers get their own words, any other language and a missing locale get English.
#include "RestApi.h"
#include "ServerTexts.h"

#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

namespace json = boost::json;

class ServerTexts : public testing_sim::RestApiFixture {
 protected:
  static std::string headerFor(const std::string& locale) {
    std::string header = testing_sim::kGeneralParam;
    const std::string from = R"("locale":"en")";
    header.replace(header.find(from), from.size(), R"("locale":")" + locale + "\"");
    return header;
  }
  json::value data(const std::string& locale, const std::string& target, const std::string& token = "") {
    sim::HttpIn in = request("GET", target, {}, token);
    in.generalParam = headerFor(locale);
    return send(in).at("data");
  }
};

TEST_F(ServerTexts, CategoriesMenusAndChannelsAnswerInTheRequestedLanguage) {
  struct Case {
    const char* locale;
    const char* forex;
    const char* settings;
  };
  const Case cases[] = {{"en", "Forex", "Settings"},         {"de", "Devisen", "Einstellungen"},
                        {"ja", "為替", "設定"},               {"th", "ฟอเร็กซ์", "การตั้งค่า"},
                        {"zh", "外汇", "设置"},               {"zh-Hant-TW", "外匯", "設定"},
                        {"pt", "Câmbio", "Definições"},       {"fr", "Forex", "Settings"},
                        {"", "Forex", "Settings"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(data(c.locale, "/symbol/category/list").at(0).at("categoryName"), c.forex);
    std::set<std::string> menus;
    const json::value mine = data(c.locale, "/front/common/menu?type=MINE");
    for (const auto& item : mine.as_array())
      menus.insert(std::string(item.at("menuName").as_string()));
    EXPECT_EQ(menus.count(c.settings), 1u);
  }
  const std::string token = login();
  const json::value channels = data("ko", "/pay/withdraw/common/channel", token);
  EXPECT_EQ(channels.at(0).at("name"), "전자지갑 출금");
  EXPECT_EQ(data("vi", "/pay/channel/list", token).at(1).at("name"), "Chuyển khoản ngân hàng");
  EXPECT_EQ(data("hi", "/front/message/type", token).at(0).at("typeDesc"), "सिस्टम संदेश");
}

TEST_F(ServerTexts, MessagesTheClientShowsAsTheyAreAreSentencesInTheRequestedLanguage) {
  const std::string token = login();
  auto message = [&](const std::string& locale, const char* method, const std::string& target,
                     std::map<std::string, std::string> params, const std::string& with = "") {
    sim::HttpIn in = request(method, target, std::move(params), with);
    in.generalParam = headerFor(locale);
    const json::object answer = send(in);
    return std::make_pair(answer.at("code").as_int64(), std::string(answer.at("msg").as_string()));
  };
  using Answer = std::pair<std::int64_t, std::string>;
  const auto watch = [&](const char* locale, const char* flag) {
    return message(locale, "GET", "/follow/likeMaster/follow", {{"followFlag", flag}, {"masterUserId", "20002"}}, token);
  };
  EXPECT_EQ(watch("en", "1"), Answer(200, "You are now watching this master."));
  EXPECT_EQ(watch("de", "0"), Answer(200, "Du beobachtest diesen Master nicht mehr."));
  EXPECT_EQ(watch("fr", "0"), Answer(200, "You no longer watch this master."));

  const auto signIn = [&](const char* locale, const char* mobile) {
    return message(locale, "PUT", "/user/auth/login", {{"mobile", mobile}, {"password", "not it"}});
  };
  EXPECT_EQ(signIn("en", "81-13800000001"), Answer(603, "The password is wrong. Please try again."));
  EXPECT_EQ(signIn("ja", "81-13800000001"), Answer(603, "パスワードが正しくありません。もう一度お試しください。"));
  EXPECT_EQ(signIn("th", "81-19999999999"), Answer(604, "ไม่มีบัญชีที่ใช้หมายเลขโทรศัพท์นี้"));
}

TEST(ServerTextsOfAHeader, TheClientsLongerLanguageFormsAndABrokenHeaderAreUnderstood) {
  struct Case {
    const char* header;
    const char* language;
  };
  const Case cases[] = {{R"({"locale":"pt-PT"})", "pt"}, {R"({"locale":"zh-Hans"})", "zh"},
                        {R"({"locale":"zh-Hant-TW"})", "zh-Hant-TW"}, {R"({"locale":7})", "en"},
                        {"not json", "en"}, {R"({"os":"IOS"})", "en"}};
  for (const Case& c : cases) {
    sim::HttpIn in;
    in.generalParam = c.header;
    EXPECT_EQ(sim::requestLanguage(in), c.language) << c.header;
  }
  EXPECT_EQ(sim::requestLanguage(sim::HttpIn{}), "en");
}

// The Home tab's notices and live rooms: every language but English gets its own words, English and
// an unknown language keep the English ones, and ids stay whatever the language.
TEST_F(ServerTexts, HomeNoticesAndLiveRoomsAnswerInTheRequestedLanguage) {
  struct Field {
    const char* target;
    int index;  // -1: the answer is the item itself
    const char* key;
    const char* english;
  };
  const Field fields[] = {
      {"/front/message/notice/index", 0, "title", "Holiday trading hours: metals close early on Friday"},
      {"/front/message/notice/index", 0, "content", "Gold and silver close at 21:00 GMT on Friday."},
      {"/front/message/notice/index", 1, "title", "New: copy the orders of this week's masters"},
      {"/front/message/notice/index", 1, "content", "Browse the masters' published orders on the Home tab."},
      {"/live/livingList", 0, "title", "Live now: gold after the jobs report"},
      {"/live/recordDetail?recordId=7", -1, "subheading", "Markets live with the desk"},
      {"/live/livingList", 1, "title", "Live now: oil before the inventories"},
      {"/live/columnList", 0, "title", "Morning markets: the week ahead"},
      {"/live/columnList", 1, "title", "Gold outlook: the Fed week"},
  };
  const std::string token = login();
  const auto served = [&](const std::string& locale, const Field& f) {
    const json::value answer = data(locale, f.target, token);
    const json::value item = f.index < 0 ? answer : answer.at(std::size_t(f.index));
    return std::make_pair(std::string(item.at(f.key).as_string()), json::serialize(item.at("id")));
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(std::string(f.target) + " " + f.key);
    const auto english = served("en", f);
    EXPECT_EQ(english.first, f.english);
    EXPECT_EQ(served("fr", f), english);
    std::set<std::string> seen;
    for (const char* locale : {"de", "es", "hi", "it", "ja", "ko", "ms", "pt", "th", "vi", "zh", "zh-Hant-TW"}) {
      SCOPED_TRACE(locale);
      const auto mine = served(locale, f);
      EXPECT_FALSE(mine.first.empty());
      EXPECT_NE(mine.first, f.english);
      EXPECT_EQ(mine.second, english.second);
      seen.insert(mine.first);
    }
    EXPECT_EQ(seen.size(), 12u) << "each language has words of its own";
  }
  // The Home carousel's pictures carry the language in their names, English's stay as they were.
  for (const auto& [locale, suffix] : std::map<std::string, std::string>{
           {"en", "BANNER-1.png"}, {"fr", "BANNER-1.png"}, {"de", "BANNER-1-de.png"}, {"zh-Hant-TW", "BANNER-1-zh-Hant-TW.png"}}) {
    const std::string img(data(locale, "/front/common/banner?type=INDEX").at(1).at("img").as_string());
    EXPECT_EQ(img.substr(img.rfind('/') + 1), suffix) << locale;
  }
  EXPECT_EQ(served("de", fields[0]).first, "Feiertagshandelszeiten: Metalle schließen am Freitag früher");
  EXPECT_EQ(served("ja", fields[4]).first, "ライブ配信中：雇用統計後の金");
}

}  // namespace
