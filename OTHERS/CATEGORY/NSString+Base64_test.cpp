#include "CATEGORY/NSString+Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EncodeCase {
  const char* name;
  std::string text;
  std::string encoded;
};

class URLEncode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(URLEncode, EncodesEveryByteOutsideTheQueryValueSet) {
  EXPECT_EQ(mx_stringByURLEncode(GetParam().text), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, URLEncode,
    ::testing::Values(EncodeCase{"Empty", "", ""},
                      EncodeCase{"SeparatorsAndSpace", "a b&c=d", "a%20b%26c%3Dd"},
                      EncodeCase{"KeptPunctuation", "/?-._~", "/?-._~"},
                      EncodeCase{"LettersAndDigits", "AZaz09", "AZaz09"},
                      EncodeCase{"SubDelimsAndGenDelims", ":#[]@!$'()*+,;%", "%3A%23%5B%5D%40%21%24%27%28%29%2A%2B%2C%3B%25"},
                      EncodeCase{"NonASCIIUpperCaseHex", "\xC3\xA9", "%C3%A9"},
                      EncodeCase{"ControlCharacters", std::string("\n\t\0", 3), "%0A%09%00"}),
    [](const auto& info) { return info.param.name; });

TEST(URLEncode, KeepsAnEmojiAcrossTheFiftiethCharacterWhole) {
  // 49 letters, then a four-byte emoji that takes characters 50 and 51 of the UTF-16 text.
  std::string text(49, 'a');
  text.append("\xF0\x9F\x98\x80tail");
  std::string expected(49, 'a');
  expected.append("%F0%9F%98%80tail");
  EXPECT_EQ(mx_stringByURLEncode(text), expected);
}

struct DecodeCase {
  const char* name;
  std::string text;
  std::optional<std::string> decoded;
};

class URLDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(URLDecode, DecodesEscapesOrGivesNone) {
  EXPECT_EQ(mx_stringByURLDecode(GetParam().text), GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, URLDecode,
    ::testing::Values(DecodeCase{"Empty", "", ""},
                      DecodeCase{"PlusStays", "a+b%20c", "a+b c"},
                      DecodeCase{"LowerCaseHex", "%c3%a9", "\xC3\xA9"},
                      DecodeCase{"TruncatedEscapeAtEnd", "abc%2", std::nullopt},
                      DecodeCase{"BarePercent", "100%", std::nullopt},
                      DecodeCase{"NonHexEscape", "%zz", std::nullopt},
                      DecodeCase{"BytesNotUTF8", "%C3%28", std::nullopt},
                      DecodeCase{"EscapedPercent", "%2541", "%41"}),
    [](const auto& info) { return info.param.name; });

TEST(URLCodec, DecodingTheEncodingGivesTheText) {
  const std::string text = "name=J\xC3\xBCrgen & co/?\xF0\x9F\x98\x80+%";
  EXPECT_EQ(mx_stringByURLDecode(mx_stringByURLEncode(text)), text);
}

}  // namespace
