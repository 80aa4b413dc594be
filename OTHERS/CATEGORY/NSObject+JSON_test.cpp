#include "CATEGORY/NSObject+JSON.h"

#include "CATEGORY/NSString+JSON.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(JSONString, IsCompactTextOfADictionaryOrList) {
  EXPECT_EQ(mx_JSONString(boost::json::parse(R"({ "a" : [1, "x", null, true] })")), R"({"a":[1,"x",null,true]})");
  EXPECT_EQ(mx_JSONString(boost::json::array{}), "[]");
  EXPECT_EQ(mx_JSONData(boost::json::object{{"k", "\xC3\xA9"}}), "{\"k\":\"\xC3\xA9\"}");
}

struct RefusedCase {
  const char* name;
  boost::json::value object;
};

class JSONStringRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(JSONStringRefuses, WhatIsNotAJSONTopLevelOrNotWritable) {
  EXPECT_EQ(mx_JSONData(GetParam().object), std::nullopt);
  EXPECT_EQ(mx_JSONString(GetParam().object), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JSONStringRefuses,
    ::testing::Values(RefusedCase{"BareNumber", 3},
                      RefusedCase{"BareText", "text"},
                      RefusedCase{"Null", nullptr},
                      RefusedCase{"Infinity", boost::json::array{std::numeric_limits<double>::infinity()}},
                      RefusedCase{"NotANumberDeepInside",
                                  boost::json::object{{"a", boost::json::array{std::numeric_limits<double>::quiet_NaN()}}}},
                      RefusedCase{"InvalidUTF8Text", boost::json::array{"\xC3\x28"}},
                      RefusedCase{"InvalidUTF8Key", boost::json::object{{"\xFF", 1}}}),
    [](const auto& info) { return info.param.name; });

TEST(JSONString, ReadingItBackGivesAnEqualDictionary) {
  const boost::json::value dictionary = {{"name", "EURUSD"}, {"levels", {1.5, -2, "x", nullptr}}, {"nested", {{"ok", true}}}};
  const auto text = mx_JSONString(dictionary);
  ASSERT_TRUE(text);
  EXPECT_EQ(mx_objectFromJSONString(*text), dictionary);
}

}  // namespace
