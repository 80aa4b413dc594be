#include "CATEGORY/NSString+Addition.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NilOrEmpty, CountsAbsenceNullAndEmptyTextOnly) {
  EXPECT_TRUE(isNilOrEmptyForString(std::optional<std::string>()));
  EXPECT_TRUE(isNilOrEmptyForString(std::optional<std::string>("")));
  EXPECT_FALSE(isNilOrEmptyForString(std::optional<std::string>(" ")));

  const auto object = boost::json::parse(R"({"null":null,"empty":"","blank":" ","zero":0,"list":[]})").as_object();
  EXPECT_TRUE(isNilOrEmptyForString(object.if_contains("missing")));
  EXPECT_TRUE(isNilOrEmptyForString(object.if_contains("null")));
  EXPECT_TRUE(isNilOrEmptyForString(object.if_contains("empty")));
  EXPECT_FALSE(isNilOrEmptyForString(object.if_contains("blank")));
  EXPECT_FALSE(isNilOrEmptyForString(object.if_contains("zero")));
  EXPECT_FALSE(isNilOrEmptyForString(object.if_contains("list")));
}

TEST(ReplaceNullString, TrimsWhiteSpaceAndLineBreaksOfTextOnly) {
  EXPECT_EQ(stringByReplaceNullString(std::optional<std::string>()), "");
  EXPECT_EQ(stringByReplaceNullString(std::optional<std::string>(" \t\r\n a b \xE3\x80\x80\xC2\x85")), "a b");
  const auto object = boost::json::parse(R"({"text":"  x\n","number":12})").as_object();
  EXPECT_EQ(stringByReplaceNullString(object.if_contains("text")), "x");
  EXPECT_EQ(stringByReplaceNullString(object.if_contains("number")), "");
  EXPECT_EQ(stringByReplaceNullString(object.if_contains("missing")), "");
  EXPECT_EQ(stringNotNil("\xC2\xA0 ok \xE2\x80\xA8"), "ok");
}

TEST(BlankAndLineFeeds, TrimThenReplaceInnerBreaks) {
  EXPECT_TRUE(isBlankString(""));
  EXPECT_TRUE(isBlankString(" \n\t\xE3\x80\x80"));
  EXPECT_FALSE(isBlankString(" . "));
  EXPECT_EQ(replaceLineFeedCharacter("\n line one\r\nline two \n"), "line one  line two");
}

struct MatchCase {
  const char* name;
  bool (*check)(std::string_view);
  std::string text;
  bool expected;
};

class TextPatterns : public ::testing::TestWithParam<MatchCase> {};

TEST_P(TextPatterns, MatchAsStored) { EXPECT_EQ(GetParam().check(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, TextPatterns,
    ::testing::Values(MatchCase{"EmailPlain", isValidateEmail, "john.doe+fx@mail.example.com", true},
                      MatchCase{"EmailLongTopLevelDomain", isValidateEmail, "a@b.example", false},
                      MatchCase{"EmailNoAt", isValidateEmail, "john.example.com", false},
                      MatchCase{"EmailTrailingText", isValidateEmail, "a@b.com extra", false},
                      MatchCase{"PhoneEleven", isValidatePhoneNum, "13812345678", true},
                      MatchCase{"PhoneTen", isValidatePhoneNum, "1381234567", false},
                      MatchCase{"PhoneTwelve", isValidatePhoneNum, "138123456789", false},
                      MatchCase{"PhoneWrongStart", isValidatePhoneNum, "23812345678", false},
                      MatchCase{"NicknameMixed", isValidateNickname, "Trader_9\xE4\xB8\x80\xE9\xBE\xA5", true},
                      MatchCase{"NicknameBeyondRange", isValidateNickname, "a\xE9\xBE\xA6", false},
                      MatchCase{"NicknameSpace", isValidateNickname, "a b", false},
                      MatchCase{"NicknameEmpty", isValidateNickname, "", false},
                      MatchCase{"AllNumbersEmpty", isVailidAllNumbers, "", true},
                      MatchCase{"AllNumbersDigits", isVailidAllNumbers, "0123", true},
                      MatchCase{"AllNumbersInnerLetter", isVailidAllNumbers, "1a1", false},
                      MatchCase{"AllNumbersSign", isVailidAllNumbers, "-1", false}),
    [](const auto& info) { return info.param.name; });

TEST(ValidUrl, AcceptsHttpAddressesAndBareWww) {
  const struct {
    std::optional<std::string> text;
    bool valid;
  } cases[] = {
      {std::nullopt, false},
      {"https://example.com:8443/a/b?x=1&y=%20", true},
      {"http://example.com", true},
      {"www.example.com/path", true},
      {"www.", false},
      {"ftp://example.com", false},
      {"https://exa mple.com", false},
      {"example.com", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isValidUrl(c.text), c.valid) << c.text.value_or("(none)");
}

TEST(Predicate, FindsACaseInsensitiveMatchAnywhere) {
  EXPECT_TRUE(predicate("abc", "xxABCxx"));
  EXPECT_FALSE(predicate("^abc$", "xabc"));
  EXPECT_FALSE(predicate("(", "("));  // a broken pattern matches nothing
}

TEST(RemoveSufferEmail, LeavesTheLocalPartOfValidAddressesOnly) {
  EXPECT_EQ(removeSufferEmail("trader@mail.com"), "trader");
  EXPECT_EQ(removeSufferEmail("not an address"), "not an address");
  EXPECT_EQ(removeSufferEmail(""), "");
}

TEST(WeightedLengths, CountUTF16UnitsByWidth) {
  const std::string ideograph = "\xE4\xB8\xAD";      // U+4E2D
  const std::string emoji = "\xF0\x9F\x98\x80";      // two UTF-16 units
  const std::string boundary = "\xE4\xB8\x80";       // U+4E00, outside the open range
  EXPECT_EQ(stringCharLength("ab" + ideograph), 4);
  EXPECT_EQ(stringCharLength(emoji), 4);
  EXPECT_EQ(numberOfStringInByte("ab" + ideograph), 4);
  EXPECT_EQ(numberOfStringInByte(boundary), 1);
  EXPECT_EQ(numberOfStringInByte("\xC3\xA9"), 1);

  EXPECT_EQ(integerNumberConvertByMixString(""), 0);
  EXPECT_EQ(integerNumberConvertByMixString("   \t"), 0);
  EXPECT_EQ(integerNumberConvertByMixString("abc"), 2);
  EXPECT_EQ(integerNumberConvertByMixString("a b"), 2);
  EXPECT_EQ(integerNumberConvertByMixString(ideograph + ideograph + "a"), 3);
}

TEST(SubStringByByte, StopsAtTheFirstCharacterReachingTheLimit) {
  const std::string ideograph = "\xE4\xB8\xAD";
  const std::string emoji = "\xF0\x9F\x98\x80";
  const struct {
    const char* name;
    std::string text;
    std::int64_t limit;
    std::string expected;
  } cases[] = {
      {"IdeographReachesIt", "ab" + ideograph, 3, "ab" + ideograph},
      {"NeverReached", "ab", 3, ""},
      {"ExactlyReached", "abc", 3, "abc"},
      {"CutEarly", "abcdef", 2, "ab"},
      {"LatinAccentCountsOne", "\xC3\xA9" "bc", 2, "\xC3\xA9" "b"},
      {"EmojiNotSplit", "a" + emoji + "b", 2, "a" + emoji},
      {"Empty", "", 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(subStringByByteWithIndex(c.text, c.limit), c.expected) << c.name;
}

}  // namespace
