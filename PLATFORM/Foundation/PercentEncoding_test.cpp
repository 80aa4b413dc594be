#include "Foundation/PercentEncoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace foundation {
namespace {

const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, four UTF-8 bytes

TEST(PercentEncoding, QueryValuesKeepOnlyUnreservedCharactersSlashAndQuestionMark) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"", ""},
      {"a b", "a%20b"},
      {"a&b=c", "a%26b%3Dc"},
      {"/?-._~", "/?-._~"},
      {"AZaz09", "AZaz09"},
      {":#[]@!$&'()*+,;=", "%3A%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D"},
      {"https://x.com/a?b=1", "https%3A//x.com/a?b%3D1"},
      {"%", "%25"},
      {"\xC3\xA9", "%C3%A9"},  // é: upper-case hex per byte
      {kEmoji, "%F0%9F%98%80"},
      {std::string("a\0b", 3), "a%00b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(addingPercentEncoding(c.text, URLCharacterSet::queryValue()), c.expected) << c.text;
  }
}

TEST(PercentEncoding, ACharacterIsNeverSplitWhereverItFalls) {
  // 49 letters, then an emoji across the 50th character: its four bytes stay together.
  std::string text(49, 'a');
  text.append(kEmoji).append(20, 'b');
  std::string expected(49, 'a');
  expected.append("%F0%9F%98%80").append(20, 'b');
  EXPECT_EQ(addingPercentEncoding(text, URLCharacterSet::queryValue()), expected);
}

TEST(PercentEncoding, EachPartOfAURLHasItsOwnSet) {
  const std::string text = "a b/c?d#e&f=g+h:i@j[k]";
  EXPECT_EQ(addingPercentEncoding(text, URLCharacterSet::path()), "a%20b/c%3Fd%23e&f=g+h:i@j%5Bk%5D");
  EXPECT_EQ(addingPercentEncoding(text, URLCharacterSet::query()), "a%20b/c?d%23e&f=g+h:i@j%5Bk%5D");
  EXPECT_EQ(addingPercentEncoding(text, URLCharacterSet::queryItem()), "a%20b/c?d%23e%26f%3Dg%2Bh:i@j%5Bk%5D");
  EXPECT_EQ(addingPercentEncoding(text, URLCharacterSet::host()), "a%20b%2Fc%3Fd%23e&f=g+h:i%40j[k]");
  EXPECT_EQ(addingPercentEncoding(text, URLCharacterSet::user()), "a%20b%2Fc%3Fd%23e&f=g+h%3Ai%40j%5Bk%5D");
}

TEST(PercentEncoding, DecodingRefusesMalformedEscapesAndBytesThatAreNotUTF8) {
  struct Case {
    std::string text;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"", ""},
      {"%20", " "},
      {"a+b", "a+b"},  // a plus is not a space
      {"%2B", "+"},
      {"%e2%82%ac", "\xE2\x82\xAC"},  // lower-case hex reads too
      {"%F0%9F%98%80", kEmoji},
      {"\xC3\xA9", "\xC3\xA9"},
      {"%00", std::string(1, '\0')},
      {"%", std::nullopt},
      {"abc%2", std::nullopt},  // incomplete escape at the end
      {"%zz", std::nullopt},
      {"%%41", std::nullopt},
      {"%FF", std::nullopt},
      {"%C3", std::nullopt},           // a truncated sequence
      {"%C0%AF", std::nullopt},        // an overlong "/"
      {"%ED%A0%80", std::nullopt},     // a surrogate
      {"%F4%90%80%80", std::nullopt},  // past U+10FFFF
      {"\xFF", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(removingPercentEncoding(c.text), c.expected) << c.text;
  }
}

TEST(PercentEncoding, EncodedTextDecodesToTheOriginalInEverySet) {
  const std::string texts[] = {"", "plain", "a b&c=d+e", "100%", "%20", "/path/?x#y", "\xC3\xA9t\xC3\xA9 " + kEmoji,
                               ":#[]@!$&'()*+,;=\"<>\\^`{|}"};
  const URLCharacterSet* sets[] = {&URLCharacterSet::user(), &URLCharacterSet::host(), &URLCharacterSet::path(),
                                   &URLCharacterSet::query(), &URLCharacterSet::queryItem(),
                                   &URLCharacterSet::queryValue()};
  for (const auto* set : sets) {
    for (const auto& text : texts) {
      const std::string encoded = addingPercentEncoding(text, *set);
      EXPECT_TRUE(isPercentEncoded(encoded, *set)) << encoded;
      EXPECT_EQ(removingPercentEncoding(encoded), text) << encoded;
    }
  }
}

TEST(PercentEncoding, RecognisesTextThatIsAlreadyEncodedForItsPart) {
  struct Case {
    const char* text;
    bool path;
    bool queryValue;
  };
  const Case cases[] = {
      {"", true, true},
      {"/a/b%20c", true, true},
      {"/a:b@c", true, false},
      {"a b", false, false},
      {"%2", false, false},
      {"%g0", false, false},
      {"?", false, true},
      {"\xC3\xA9", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isPercentEncoded(c.text, URLCharacterSet::path()), c.path) << c.text;
    EXPECT_EQ(isPercentEncoded(c.text, URLCharacterSet::queryValue()), c.queryValue) << c.text;
  }
}

}  // namespace
}  // namespace foundation
