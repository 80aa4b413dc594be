#include "Foundation/JsonFlatObjectReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace foundation {
namespace {

// Each reported member as "key=kind:text", numbers with their value too.
struct Collected {
  bool ok = false;
  std::vector<std::string> members;
};

Collected collect(std::string_view text) {
  Collected out;
  auto onMember = [&](std::string_view key, const JsonScalar& v) {
    std::string line(key);
    switch (v.kind) {
      case JsonScalar::Kind::string: line += "=string:" + std::string(v.text); break;
      case JsonScalar::Kind::number: line += "=number:" + std::string(v.text) + "/" + std::to_string(v.number()); break;
      case JsonScalar::Kind::boolean: line += v.boolean ? "=true" : "=false"; break;
      case JsonScalar::Kind::null: line += "=null"; break;
      case JsonScalar::Kind::container: line += "=container"; break;
    }
    out.members.push_back(line);
  };
  out.ok = flatObjectReader().read(text, onMember);
  return out;
}

TEST(JsonFlatObjectReader, ReportsTopLevelMembersInOrderWithNumbersAsWritten) {
  struct Case {
    const char* text;
    std::vector<std::string> members;
  };
  const Case cases[] = {
      {R"({"s":"EURUSD","t":1700000000123,"a":1.10010,"b":"1.10000"})",
       {"s=string:EURUSD", "t=number:1700000000123/1700000000123.000000", "a=number:1.10010/1.100100",
        "b=string:1.10000"}},
      {R"({})", {}},
      {" {\"a\" : -0 , \"b\":1E2}\n", {"a=number:-0/0.000000", "b=number:1E2/100.000000"}},
      {R"({"big":123456789012345678901234})", {"big=number:123456789012345678901234/123456789012345685803008.000000"}},
      {R"({"x":true,"y":false,"z":null})", {"x=true", "y=false", "z=null"}},
      // Escapes in keys and values are undone.
      {R"({"\u0073":"a\"b\\c\u00e9"})", {"s=string:a\"b\\c\xC3\xA9"}},
      // Nested values are only containers; their own keys are not members.
      {R"({"n":{"s":"inner","deep":[1,{"a":2}]},"s":"outer","l":[]})", {"n=container", "s=string:outer", "l=container"}},
      // A repeated key is reported each time, in order.
      {R"({"a":1,"a":null})", {"a=number:1/1.000000", "a=null"}},
  };
  for (const auto& c : cases) {
    const Collected got = collect(c.text);
    EXPECT_TRUE(got.ok) << c.text;
    EXPECT_EQ(got.members, c.members) << c.text;
  }
}

TEST(JsonFlatObjectReader, RefusesAnythingButExactlyOneObject) {
  std::string deep = R"({"a":)";
  for (std::size_t i = 0; i < JsonFlatObjectReader::kMaxDepth; ++i) deep += "[";
  for (std::size_t i = 0; i < JsonFlatObjectReader::kMaxDepth; ++i) deep += "]";
  deep += "}";
  for (const std::string& text : std::vector<std::string>{
           "", "not json", "[]", R"([{"s":"A"}])", "42", "null", "\"text\"", R"({"s":"A"} trailing)", R"({"s":"A"}{})",
           R"({"s":"A")", R"({"s":})", R"({"s":"A",})", R"({'s':'A'})", "{\"s\":\"\xff\"}", deep}) {
    EXPECT_FALSE(collect(text).ok) << text;
  }
  // The reader recovers for the next text.
  EXPECT_EQ(collect(R"({"s":"B"})").members, std::vector<std::string>{"s=string:B"});
}

TEST(JsonFlatObjectReader, FractionsAreRoundedFromTheirLiteral) {
  // Values whose nearest double the quick conversions miss, and exponents beyond the fast path.
  for (const char* literal : {"1.10010", "0.1", "2.2250738585072011e-308", "9007199254740993", "1.7976931348623157e308",
                              "5e-324", "0.30000000000000004"}) {
    double value = 0;
    auto onMember = [&](std::string_view, const JsonScalar& v) { value = v.number(); };
    ASSERT_TRUE(flatObjectReader().read(std::string(R"({"n":)") + literal + "}", onMember)) << literal;
    EXPECT_EQ(value, std::strtod(literal, nullptr)) << literal;
  }
}

}  // namespace
}  // namespace foundation
