#include "Foundation/JsonLiteralParser.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>

namespace foundation {
namespace {

// The literal each number of `text` keeps, in document order ("=" when it prints from its value).
std::vector<std::string> literalsInOrder(const JsonDocument& doc) {
  std::vector<std::string> out;
  auto visit = [&](auto&& self, const boost::json::value& v) -> void {
    if (v.is_number()) {
      auto literal = doc.literalOf(v);
      out.push_back(literal ? std::string(*literal) : "=");
    } else if (v.is_array()) {
      for (const auto& e : v.get_array()) self(self, e);
    } else if (v.is_object()) {
      for (const auto& m : v.get_object()) self(self, m.value());
    }
  };
  visit(visit, doc.root());
  return out;
}

struct LiteralCase {
  const char* name;
  std::string text;
  std::vector<std::string> literals;
};

// Big enough for the object's hashed layout, with every other key repeated once.
std::string largeObject() {
  std::string text = "{";
  for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ".50,";
  for (int i = 0; i < 40; i += 2) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ".25,";
  text.back() = '}';
  return text;
}
std::vector<std::string> largeObjectLiterals() {
  std::vector<std::string> out;
  for (int i = 0; i < 40; ++i) out.push_back(std::to_string(i) + (i % 2 ? ".50" : ".25"));
  return out;
}

class JsonLiteralsKept : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(JsonLiteralsKept, WholeAndByteByByte) {
  const LiteralCase& c = GetParam();
  JsonParseResult whole = parseJson(c.text);
  ASSERT_TRUE(whole) << whole.error;
  EXPECT_EQ(literalsInOrder(*whole.document), c.literals);

  // A socket may cut a number anywhere: the pieces must join into the same literal.
  JsonLiteralParser parser;
  for (const char ch : c.text) ASSERT_TRUE(parser.write(std::string_view(&ch, 1)));
  JsonParseResult pieces = parser.finish();
  ASSERT_TRUE(pieces) << pieces.error;
  EXPECT_EQ(literalsInOrder(*pieces.document), c.literals);
  EXPECT_EQ(pieces.document->root(), whole.document->root());
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonLiteralsKept,
    ::testing::Values(
        LiteralCase{"SmallFraction", R"({"a":0.00001})", {"0.00001"}},
        LiteralCase{"TrailingZeros", R"({"a":1.10000,"b":2.0})", {"1.10000", "2.0"}},
        LiteralCase{"Exponent", R"([1e3,1E-5,-2.5e+10])", {"1e3", "1E-5", "-2.5e+10"}},
        LiteralCase{"PlainIntegersPrintThemselves", R"([12,-7,0,9223372036854775807,18446744073709551615])",
                    {"=", "=", "=", "=", "="}},
        LiteralCase{"NegativeZero", R"([-0])", {"-0"}},
        LiteralCase{"BeyondUint64", R"({"id":123456789012345678901234567890})", {"123456789012345678901234567890"}},
        LiteralCase{"NestedContainers", R"({"x":[{"p":1.50},[2.25,[3.125]]],"y":{"z":{"w":0.1}}})",
                    {"1.50", "2.25", "3.125", "0.1"}},
        LiteralCase{"ManyInOneArray", R"([0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9,1.0])",
                    {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}},
        // A repeated key keeps its last value; the dropped value's literal must not leak onto it.
        LiteralCase{"RepeatedKeyLastWins", R"({"a":1.5,"b":2.50,"a":3.75})", {"3.75", "2.50"}},
        LiteralCase{"RepeatedKeyLastIsInteger", R"({"a":1.5,"a":3})", {"="}},
        LiteralCase{"RepeatedKeyNestedDropped", R"({"a":{"x":0.5},"a":{"x":0.25}})", {"0.25"}},
        // The kept value takes the first one's place, ahead of keys that came between.
        LiteralCase{"RepeatedKeyMovesItsContainer", R"({"a":[0.5],"b":[1.5],"a":[2.5],"c":3.5})", {"2.5", "1.5", "3.5"}},
        LiteralCase{"RepeatsBesideANestedLiteral", R"({"a":1,"a":2,"c":{"d":[7,0.5]}})", {"=", "=", "0.5"}},
        LiteralCase{"RepeatsOnlyInANestedObject", R"([{"p":0.5},{"q":1,"q":0.75,"r":2.25}])", {"0.5", "0.75", "2.25"}},
        LiteralCase{"LargeObjectWithRepeats", largeObject(), largeObjectLiterals()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonLiteralParser, TopLevelNumberKeepsItsLiteralAcrossMoves) {
  JsonParseResult parsed = parseJson("  0.00001 ");
  ASSERT_TRUE(parsed) << parsed.error;
  JsonDocument moved = std::move(*parsed.document);
  ASSERT_TRUE(moved.literalOf(moved.root()));
  EXPECT_EQ(*moved.literalOf(moved.root()), "0.00001");
}

TEST(JsonLiteralParser, MovedDocumentStillFindsNestedLiterals) {
  JsonParseResult parsed = parseJson(R"({"list":[{"p":"x","q":0.10}]})");
  ASSERT_TRUE(parsed);
  JsonDocument target;
  target = std::move(*parsed.document);
  const auto& q = target.root().at("list").at(0).at("q");
  ASSERT_TRUE(target.literals().find(q));
  EXPECT_EQ(*target.literals().find(q), "0.10");
}

TEST(JsonLiteralParser, APartTakenOutKeepsItsNodesWhereTheyWereAndLeavesNull) {
  JsonParseResult parsed = parseJson(R"({"code":200,"data":[{"t":1,"c":"1.08"},{"t":2,"c":"1.09"}]})");
  ASSERT_TRUE(parsed);
  const auto& data = parsed.document->root().at("data");
  const boost::json::value* firstBar = &data.as_array()[0];
  const boost::json::value taken = parsed.document->takeOut(data);
  ASSERT_TRUE(taken.is_array());
  EXPECT_EQ(&taken.as_array()[0], firstBar) << "moved, not copied";
  EXPECT_EQ(taken.as_array()[1].at("c").as_string(), "1.09");
  EXPECT_TRUE(parsed.document->root().at("data").is_null());
}

TEST(JsonLiteralParser, DoublesAreCorrectlyRounded) {
  // Long mantissas are where a fast conversion drifts by an ulp; the literal gives the exact value.
  std::mt19937_64 random(7);
  std::string text = "[";
  std::vector<std::string> literals;
  auto below = [&](unsigned long long bound) { return static_cast<unsigned long long>(random() % bound); };
  for (int i = 0; i < 6000; ++i) {
    char buffer[64];
    int n = 0;
    if (i % 3 == 0) {  // long mantissas with wide exponents (within the double range)
      n = std::snprintf(buffer, sizeof buffer, "%llue%d", below(100000000000000000ULL),
                        static_cast<int>(below(590)) - 300);
    } else if (i % 3 == 1) {  // everyday prices with short exponents
      n = std::snprintf(buffer, sizeof buffer, "%llu.%05llue%d", below(100000000ULL), below(100000ULL),
                        static_cast<int>(below(40)) - 20);
    } else {  // plain fractions of 2 to 33 digits, signed, leading zeros kept: both sides of 15 digits
      const int fractionDigits = static_cast<int>(below(16)) + 1;
      n = std::snprintf(buffer, sizeof buffer, "%s%llu.%0*llu", below(2) ? "-" : "", below(1ULL << below(57)),
                        fractionDigits, below(static_cast<unsigned long long>(std::pow(10.0, fractionDigits))));
    }
    literals.emplace_back(buffer, static_cast<std::size_t>(n));
    text += (i ? "," : "") + literals.back();
  }
  text += "]";
  JsonParseResult parsed = parseJson(text);
  ASSERT_TRUE(parsed) << parsed.error;
  const auto& array = parsed.document->root().get_array();
  for (std::size_t i = 0; i < literals.size(); ++i) {
    double expected = 0;
    std::from_chars(literals[i].data(), literals[i].data() + literals[i].size(), expected);
    const double parsedValue = array[i].get_double();
    ASSERT_EQ(std::memcmp(&expected, &parsedValue, sizeof expected), 0) << literals[i];
  }
}

TEST(JsonLiteralParser, StringsAndKeysJoinAcrossPieces) {
  JsonLiteralParser parser;
  ASSERT_TRUE(parser.write(R"({"sy)"));
  ASSERT_TRUE(parser.write(R"(mbol":"EUR\u00)"));
  ASSERT_TRUE(parser.write(R"(e9USD"})"));
  JsonParseResult parsed = parser.finish();
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_EQ(parsed.document->root().at("symbol").as_string(), "EUR\xC3\xA9USD");
}

struct BadCase {
  const char* name;
  std::string text;
};

class JsonBadText : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonBadText, GivesAnErrorAndTheParserRecovers) {
  JsonParseResult parsed = parseJson(GetParam().text);
  EXPECT_FALSE(parsed);
  EXPECT_FALSE(parsed.error.empty());
  // The next text on the same thread parses cleanly.
  JsonParseResult next = parseJson(R"({"a":0.5})");
  ASSERT_TRUE(next) << next.error;
  EXPECT_EQ(*next.document->literals().find(next.document->root().at("a")), "0.5");
}

INSTANTIATE_TEST_SUITE_P(
    Errors, JsonBadText,
    ::testing::Values(BadCase{"Empty", ""}, BadCase{"PlainText", "Service Unavailable"},
                      BadCase{"Html", "<html><body>502</body></html>"}, BadCase{"Truncated", R"({"a":[1,2)"},
                      BadCase{"TrailingData", R"({"a":1} {"b":2})"}, BadCase{"TrailingComma", R"([1,2,])"},
                      BadCase{"Comment", "[1 /* two */]"}, BadCase{"InvalidUtf8", "[\"\xff\"]"},
                      BadCase{"TooDeep", std::string(JsonLiteralParser::kMaxDepth + 1, '[') +
                                             std::string(JsonLiteralParser::kMaxDepth + 1, ']')},
                      BadCase{"BadNumber", "[01]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonLiteralParser, WriteAfterAnErrorKeepsFailingUntilFinish) {
  JsonLiteralParser parser;
  EXPECT_FALSE(parser.write("[1,,"));
  EXPECT_FALSE(parser.write("2]"));
  EXPECT_FALSE(parser.finish());
  ASSERT_TRUE(parser.write("[2]"));
  JsonParseResult parsed = parser.finish();
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_EQ(parsed.document->root().at(0).as_int64(), 2);
}

}  // namespace
}  // namespace foundation
