// The push bodies are read without a JSON tree; every body must give the record the general
// model mapper gives, or no record where the mapper gives none.
#include "UTIL/SOCKET/OVMarketsPushBodyReader.h"

#include "Foundation/Decimal.h"
#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Bodies for both records: the usual forms and the lenient corners of the mapping rules.
const char* const kBodies[] = {
    R"({"s":"EURUSD","t":1700000000123,"a":1.10010,"b":"1.10000"})",
    R"({"c":"JPY","a":"0.0067","b":0.0066})",
    R"({"b":1.1,"a":1.2,"t":"1700000000000","s":"XAUUSD","c":"USD"})",  // any order; time as text
    R"({"s":"A","t":1.5e12,"a":-0,"b":1E-7})",                           // literals kept as written
    R"({"s":"A","a":123456789012345678901234,"b":18446744073709551615,"t":-1})",
    R"({"s":true,"a":false,"t":true,"c":false})",                        // booleans read as digits and 1/0
    R"({"s":null,"t":null,"a":null,"b":null,"c":null})",
    R"({"s":{"x":1},"t":[1],"a":[],"b":{},"c":[{"c":"inner"}]})",       // containers are unreadable here
    R"({"t":"soon","a":"","b":"nan"})",                                   // text that is no time
    R"({"t":"inf"})",
    R"({"s":"A","s":"B","a":"1","a":null,"t":5,"t":[],"c":"X","c":true})",  // the last of a key wins
    R"({"\u0073":"\u00e9\n","x":{"s":"nested"},"S":"upper","ss":"long"})",
    R"({})",
    // The feed's own shape, read in one pass, and its near misses, which the general reader reads.
    R"({"s":"EURUSD","t":1700000000123,"a":1.10010,"b":1.10000})",
    R"({"a":0,"b":0.5,"s":"X}Y","t":0})", R"({"s":"X}Y","t":0,"a":"1.5","b":0.5})", R"({"s":"X","t":0,"a":1,"b":"})",
    R"({"s":"","t":999999999999999,"a":"","b":"null"})",
    R"({"s":"X","t":1000000000000000,"a":1,"b":2})",  // a time of 16 digits
    R"({"s":"X","t":12345678,"a":1,"b":87654321})", R"({"s":"X","t":90817263544536,"a":1,"b":1234567}})",
    R"({"s":"X","t":1,"a":1234567890.123456789,"b":12345678901234567890})",
    R"({"s":"X","t":1,"a":1.5,"b":2,"s":"Y"})", R"({"s":"X","t":1,"a":1.5,"a":2})", R"({"s":"X","t":1,"a":1.5})",
    R"({"s":"X","t":1,"a":1.5,"x":2})", R"({"s":"X","t":1,"a":1.5,"bb":2})", R"({"s":"X","t":-1,"a":-1.5,"b":1e3})",
    R"({"s":"X","t":1,"a":1.5,"b":2} )", R"({ "s":"X","t":1,"a":1.5,"b":2})", R"({"s":"XA","t":1,"a":1,"b":2})",
    "{\"s\":\"\xc3\xa9\",\"t\":1,\"a\":1,\"b\":2}", R"({"s":"X","t":1.5,"a":1,"b":2})",
    R"({"s":"X","t":"1","a":1,"b":2})", R"({"s":1,"t":1,"a":1,"b":2})", R"({"s":"X","t":1,"a":true,"b":null})",
    // Near misses that are no JSON.
    R"({"s":"X","t":01,"a":1,"b":2})", R"({"s":"X","t":1,"a":1.,"b":2})", R"({"s":"X","t":1,"a":00.5,"b":2})",
    R"({"s":"X","t":1,"a":1,"b":2}})", R"({"s":"X","t":1,"a":1,"b":2)", R"({"s":"X,"t":1,"a":1,"b":2})",
    // Not one object: no record at all.
    R"([{"s":"EURUSD","a":"1","b":"1"}])", "not json", "", R"({"s":"EURUSD")", "42", "null", "\"text\"",
    R"({"s":"A"} trailing)",
};

std::string describe(double t) { return std::isnan(t) ? "nan" : std::to_string(t); }

TEST(OVMarketsPushBodyReader, ReadsEveryBodyAsTheModelMapperDoes) {
  for (const char* body : kBodies) {
    SCOPED_TRACE(body);
    OVLatestMarketModel quote;
    const auto mappedQuote = foundation::modelFromJsonText<OVLatestMarketModel>(body);
    ASSERT_EQ(readLatestMarketModel(body, quote), mappedQuote.has_value());
    if (mappedQuote) {
      EXPECT_EQ(quote.s, mappedQuote->s);
      EXPECT_EQ(describe(quote.t), describe(mappedQuote->t));
      EXPECT_EQ(quote.a, mappedQuote->a);
      EXPECT_EQ(quote.b, mappedQuote->b);
    }
    OVLatestRateModel rate;
    const auto mappedRate = foundation::modelFromJsonText<OVLatestRateModel>(body);
    ASSERT_EQ(readLatestRateModel(body, rate), mappedRate.has_value());
    if (mappedRate) {
      EXPECT_EQ(rate.c, mappedRate->c);
      EXPECT_EQ(rate.a, mappedRate->a);
      EXPECT_EQ(rate.b, mappedRate->b);
    }
  }
}

TEST(OVMarketsPushBodyReader, PricesKeepTheirDigits) {
  OVLatestMarketModel quote;
  ASSERT_TRUE(readLatestMarketModel(R"({"s":"EURUSD","t":1700000000123,"a":1.10010,"b":0.00001234})", quote));
  EXPECT_EQ(quote.a, "1.10010");
  EXPECT_EQ(quote.b, "0.00001234");
  EXPECT_EQ(quote.t, 1700000000123.0);
}

// A price read with its text must be the very value the listeners would parse from the text:
// their compares take mantissa and exponent as they are.
TEST(OVMarketsPushBodyReader, PriceValuesReadWithTheTextAreThoseOfTheText) {
  struct Case {
    const char* price;
    bool read;  // false: too many digits to read exactly, or given as text
  };
  const Case cases[] = {
      {"1.10010", true},  {"0", true}, {"0.5", true}, {"0.000", true}, {"100", true}, {"0.00001234", true},
      {"1234567890123456789", true}, {"12345678901234567890", false}, {"1.0000000000000000001", false},
      // Runs of digits of eight and around it, wherever they end.
      {"12345678", true}, {"123456789", true}, {"9876543.2", true}, {"98765432.10987654", true},
      {"1.99999999", true}, {"9999999999999999999", true},
      {R"("1.5")", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    const std::string body = std::string(R"({"s":"X","t":1,"a":)") + c.price + R"(,"b":)" + c.price + "}";
    OVLatestMarketModel quote;
    OVLatestMarketModel::ReadPrices prices;
    ASSERT_TRUE(readLatestMarketModel(body, quote, prices));
    ASSERT_EQ(prices.ask.places >= 0, c.read);
    ASSERT_EQ(prices.bid.places >= 0, c.read);
    if (!c.read) continue;
    const foundation::Decimal parsed = foundation::Decimal::parse(quote.a);
    for (const auto& read : {prices.ask, prices.bid}) {
      const auto value = foundation::Decimal::ofDigits(read.digits, read.places);
      EXPECT_TRUE(value.mantissa() == parsed.mantissa());
      EXPECT_EQ(value.exponent(), parsed.exponent());
      EXPECT_EQ(value.isNegative(), parsed.isNegative());
      EXPECT_EQ(value.isNaN(), parsed.isNaN());
    }
  }
}

}  // namespace
