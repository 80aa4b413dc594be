#include "Foundation/JsonText.h"

#include "Foundation/JsonCoercion.h"
#include "Foundation/JsonLiteralParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace foundation {
namespace {

TEST(JsonText, NumbersInTheirShortestExactForm) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{1.5, "1.5"},         {0.00001, "0.00001"}, {0.1, "0.1"}, {-2.0, "-2"},
                        {1700000000000.0, "1700000000000"}, {1e-8, "1e-08"}, {1e21, "1e+21"},
                        {0.0, "0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(numberText(c.value), c.text);
    EXPECT_EQ(jsonText(boost::json::value(c.value)), c.text);
  }
  EXPECT_EQ(jsonText(boost::json::value(std::numeric_limits<double>::infinity())), "null");
  EXPECT_EQ(jsonText(boost::json::value(std::nan(""))), "null");
}

TEST(JsonText, EscapesAndReadsBackTheSameValue) {
  boost::json::value v = {{"q\"uote", "back\\slash\n\t\x01 é"},
                          {"list", {1, -2, 18446744073709551615ULL, true, nullptr, 0.25}},
                          {"empty", boost::json::object{}}};
  const std::string text = jsonText(v);
  EXPECT_NE(text.find(R"("q\"uote":"back\\slash\n\t\u0001 é")"), std::string::npos) << text;
  JsonParseResult back = parseJson(text);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(back.document->root(), v);
}

TEST(JsonText, DoublesSurviveTheRoundTripBitForBit) {
  for (double d : {0.1 + 0.2, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, 2.2250738585072014e-308, 123456.789e-17}) {
    JsonParseResult back = parseJson(jsonText(boost::json::value(d)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back.document->root().as_double(), d) << jsonText(boost::json::value(d));
  }
}

}  // namespace
}  // namespace foundation
