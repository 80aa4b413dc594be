#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Common.h"

#include "CATEGORY/OVDateFormatter.h"
#include "Foundation/Date.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ManualClock.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

TEST(StringRules, Password) {
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {std::string(8, 'a'), true},
      {std::string(24, '1'), true},
      {std::string(7, 'a'), false},
      {std::string(25, 'a'), false},
      {"Abc123~!/@#$%^&*()-_=+|", true},
      {"[{}];:'\",<.>?Ab1", true},
      {"abcd efgh", false},
      {"abcd`efgh", false},
      {"abcd\\efgh", false},
      {"abcdéfgh", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isValidPwd(c.text), c.valid) << c.text;
}

TEST(StringRules, CharacterClasses) {
  const struct {
    std::string text;
    int64_t type;
    bool valid;
  } cases[] = {
      {"", 0, true},        {"", 5, true},        {"0123", 0, true},      {"12a", 0, false},
      {"Abc", 1, true},     {"Abc1", 1, false},   {"Ab12", 2, true},      {"Ab 12", 2, false},
      {"Mary Ann", 3, true}, {"Mary2", 3, false}, {"Flat 12", 4, true},   {"Flat-12", 4, false},
      {"No. 12, (B)*+", 5, true}, {"a`b\"c\\", 5, true}, {"中文", 5, false}, {"anything 中", 9, true},
      {"anything 中", -1, true},
  };
  for (const auto& c : cases) EXPECT_EQ(isValidString(c.text, c.type), c.valid) << c.text << " type " << c.type;
}

TEST(StringRules, SpecialCharactersAndEmoji) {
  EXPECT_TRUE(containSpecialCharacters("a[b"));
  EXPECT_TRUE(containSpecialCharacters("a{b"));
  EXPECT_FALSE(containSpecialCharacters("Plain text 123"));
  const struct {
    std::string text;
    bool emoji;
  } cases[] = {
      {"hi \xF0\x9F\x98\x80", true},         // face, a surrogate pair
      {"\xC2\xA9 2024", true},               // copyright sign
      {"1\xEF\xB8\x8F\xE2\x83\xA3", true},   // keycap one
      {"\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5", true},  // a flag
      {"\xF0\x9F\x98\x80\xE2\x9E\x8B", true},  // emoji then dingbat digit
      {"Plain Latin 123 #*", false},
      {"中文字符", false},
      {"\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", false},
      {"\xE2\x9E\x8B", false},  // dingbat digit alone
  };
  for (const auto& c : cases) EXPECT_EQ(containEmoji(c.text), c.emoji) << c.text;
}

TEST(StringRules, UsableTextTidyAndSign) {
  EXPECT_TRUE(isEffective(std::string(" ")));
  EXPECT_TRUE(isEffective(std::string("Null")));
  for (const char* none : {"null", "nil", "NULL", "NSNull", ""}) EXPECT_FALSE(isEffective(std::string(none))) << none;
  EXPECT_FALSE(isEffective(std::optional<std::string>()));
  const boost::json::value number = 5;
  EXPECT_FALSE(isEffective(&number));
  EXPECT_EQ(trim("  a b\tc  \n"), "ab\tc");
  EXPECT_EQ(addSymbol("-3.2"), "-3.2");
  EXPECT_EQ(addSymbol("1.5"), "+1.5");
  EXPECT_EQ(addSymbol(""), "+");
}

TEST(StringRules, JsonAndVerticalText) {
  EXPECT_FALSE(toDict("[1,2]"));
  ASSERT_TRUE(toArray("[1,2]"));
  EXPECT_EQ(toArray("[1,2]")->size(), 2u);
  EXPECT_TRUE(toDict("{\"a\":1}"));
  EXPECT_FALSE(toDict("\"text\""));
  EXPECT_FALSE(toArray("not json"));
  EXPECT_EQ(jsonString(boost::json::object{{"b", 1}, {"a", "x"}}), R"({"a":"x","b":1})");
  EXPECT_EQ(tokenizer("Terms and conditions."), "Terms\nand\nconditions");
  EXPECT_EQ(tokenizerInChinese("邀请 友"), "邀\n请\n \n友");
  EXPECT_EQ(base64DecodeThenReversed("YWJj"), "cba");
  EXPECT_EQ(base64DecodeThenReversed("***"), "");
}

class RelativeTimeTest : public testsupport::ManualClockTest {
 protected:
  RelativeTimeTest() {
    OVSetLocalizedStringsStandIn({{"Transcation_Message_Minute", "%@ min ago"},
                                  {"Transcation_Message_Hour", "%@ h ago"},
                                  {"Transcation_Message_Day", "%@ d ago"}});
  }
  ~RelativeTimeTest() override { OVSetLocalizedStringsStandIn({}); }
  double wallNow() const { return foundation::Date::now().secondsSince1970(); }
  std::string ago(double seconds) { return timeString(std::to_string(int64_t((wallNow() - seconds) * 1000))); }
};

TEST_F(RelativeTimeTest, Boundaries) {
  const double minute = 60, hour = 3600, day = 86400;
  EXPECT_EQ(ago(30), "1 min ago");
  EXPECT_EQ(ago(-hour), "1 min ago");  // still to come
  EXPECT_EQ(ago(5 * minute), "5 min ago");
  EXPECT_EQ(ago(2 * hour + 5), "2 h ago");
  EXPECT_EQ(ago(7 * day), "7 d ago");
  EXPECT_EQ(ago(8 * day), ov_dateText(foundation::Date(wallNow() - 8 * day), OVDateShown::dayAndTime));
  EXPECT_EQ(timeString("abc"), ov_dateText(foundation::Date(0), OVDateShown::dayAndTime));
}

TEST(StorageKey, PerUser) {
  testsupport::TemporaryDataRoot root;
  auto& manager = OVCustomerManager::sharedManager();
  manager.reloadForTesting();
  EXPECT_EQ(appendUserID("kKey"), "kKey_UNLOGIN");
  auto user = std::make_shared<OVCustomerModel>();
  manager.updateUserInfo(user);
  EXPECT_EQ(appendUserID("kKey"), "kKey_");
  user = std::make_shared<OVCustomerModel>();
  user->userId = "42";
  manager.updateUserInfo(user);
  EXPECT_EQ(appendUserID("kKey"), "kKey_42");
  manager.reloadForTesting();
}

}  // namespace
