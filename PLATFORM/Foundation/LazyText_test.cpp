#include "Foundation/LazyText.h"

#include "Foundation/ModelArchive.h"
#include "Foundation/ModelMapping.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

namespace lazy_text_test {

using foundation::Decimal;
using foundation::PlainDecimalText;

struct Quote {
  std::string symbol;
  PlainDecimalText change;
};
BOOST_DESCRIBE_STRUCT(Quote, (), (symbol, change))

TEST(LazyText, ANumberReadsAsItsTextAndATextForgetsTheNumber) {
  PlainDecimalText field;
  EXPECT_TRUE(field.empty());
  EXPECT_EQ(field.source(), nullptr);

  field.setSource(Decimal::parse("-1.50"));
  EXPECT_FALSE(field.empty()) << "a number is never the empty text";
  ASSERT_NE(field.source(), nullptr);
  EXPECT_EQ(field.text(), "-1.5");
  field.setSource(Decimal::parse("2"));
  EXPECT_EQ(field.text(), "2") << "the last number set, not the first printed";

  const PlainDecimalText copy = field;
  field = "abc";
  EXPECT_EQ(field.source(), nullptr);
  EXPECT_EQ(field.text(), "abc");
  EXPECT_EQ(copy.text(), "2");
  field = std::string();
  EXPECT_TRUE(field.empty());
}

// A number that nobody has read yet must still reach the JSON and the archive as its text.
TEST(LazyText, MapsWritesAndArchivesAsItsText) {
  const auto mapped = foundation::modelFromJsonText<Quote>(R"({"symbol":"EURUSD","change":0.00010})");
  ASSERT_TRUE(mapped);
  EXPECT_EQ(mapped->change.text(), "0.00010") << "the number's own digits";
  EXPECT_EQ(mapped->change.source(), nullptr);

  Quote quote;
  quote.symbol = "EURUSD";
  quote.change.setSource(Decimal::parse("-0.0002"));
  const boost::json::object json = foundation::modelToJson(quote);
  EXPECT_EQ(json.at("change").as_string(), "-0.0002");

  quote.change.setSource(Decimal::parse("0.5"));
  const auto back = foundation::unarchiveModel<Quote>(foundation::archiveModel(quote));
  ASSERT_TRUE(back);
  EXPECT_EQ(back.object->change.text(), "0.5");
}

}  // namespace lazy_text_test
