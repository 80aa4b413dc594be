#include "CATEGORY/NSString+JSON.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

struct ReadCase {
  const char* name;
  std::string text;
  std::optional<std::string> expected;  // the JSON the result equals, or none
};

class ObjectFromJSONString : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ObjectFromJSONString, AcceptsFragmentsAndRejectsMalformedText) {
  const auto object = mx_objectFromJSONString(GetParam().text);
  ASSERT_EQ(object.has_value(), GetParam().expected.has_value());
  if (object) {
    EXPECT_EQ(*object, boost::json::parse(*GetParam().expected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectFromJSONString,
    ::testing::Values(ReadCase{"BareNumber", "42.5", "42.5"},
                      ReadCase{"BareText", "\"hi\"", "\"hi\""},
                      ReadCase{"BareBoolean", "true", "true"},
                      ReadCase{"Dictionary", R"({"a":[1,2]})", R"({"a":[1,2]})"},
                      ReadCase{"SurroundingWhitespace", " [ ] ", "[]"},
                      ReadCase{"Empty", "", std::nullopt},
                      ReadCase{"Malformed", "{\"a\":", std::nullopt},
                      ReadCase{"TrailingGarbage", "[1] x", std::nullopt},
                      ReadCase{"InvalidUTF8InText", "\"\xC3\x28\"", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(ObjectFromJSONWithOptions, WithoutFragmentsOnlyContainersStandAtTheTop) {
  boost::system::error_code error;
  EXPECT_FALSE(mx_objectFromJSONStringWithParseOptions("7", JSONReadingOptions::none, error));
  EXPECT_TRUE(error);

  const auto list = mx_objectFromJSONStringWithParseOptions("[7]", JSONReadingOptions::none, error);
  ASSERT_TRUE(list);
  EXPECT_FALSE(error) << "a success clears an earlier error";
  EXPECT_EQ(*list, boost::json::parse("[7]"));

  EXPECT_TRUE(mx_objectFromJSONDataWithParseOptions("7", JSONReadingOptions::fragmentsAllowed, error));
}

TEST(ObjectFromJSONWithOptions, EmptyOrMalformedTextLeavesAnError) {
  boost::system::error_code error;
  EXPECT_FALSE(mx_objectFromJSONStringWithParseOptions("", JSONReadingOptions::fragmentsAllowed, error));
  EXPECT_TRUE(error);
  error.clear();
  EXPECT_FALSE(mx_objectFromJSONDataWithParseOptions("{]", JSONReadingOptions::fragmentsAllowed, error));
  EXPECT_TRUE(error);
}

}  // namespace
