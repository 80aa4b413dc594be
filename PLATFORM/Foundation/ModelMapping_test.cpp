#include "Foundation/ModelMapping.h"

#include "Foundation/JsonLiteralParser.h"
#include "Foundation/JsonText.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

namespace mapping_test {

struct Leg {
  std::string symbol;
  double volume = 0;
};
BOOST_DESCRIBE_STRUCT(Leg, (), (symbol, volume))

struct Account {
  std::string price = "none";
  std::string name = "none";
  std::int64_t id = -1;
  std::uint64_t bigId = 7;
  std::int32_t digits = 5;
  std::uint16_t port = 80;
  bool open = false;
  double ratio = 0.5;
  float scale = 1.0f;
  std::optional<std::int64_t> limit;
  std::vector<std::string> tags{"default"};
  std::vector<std::int64_t> counts;
  boost::json::value extra;
  Leg main{"main", 1};
  std::vector<Leg> legs;
  std::shared_ptr<Leg> spare;
};
BOOST_DESCRIBE_STRUCT(Account, (), (price, name, id, bigId, digits, port, open, ratio, scale, limit, tags, counts,
                                    extra, main, legs, spare))

// Parses `text` and maps it onto a fresh Account.
Account mapped(const std::string& text) {
  foundation::JsonParseResult parsed = foundation::parseJson(text);
  EXPECT_TRUE(parsed) << parsed.error << " in " << text;
  Account account;
  if (parsed) {
    EXPECT_TRUE(foundation::mapJsonObject(parsed.document->root().as_object(), account, &parsed.document->literals()));
  }
  return account;
}

struct FieldCase {
  const char* name;
  const char* json;
  std::function<bool(const Account&)> holds;
};

class ModelMappingField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ModelMappingField, MapsLeniently) {
  const Account a = mapped(GetParam().json);
  EXPECT_TRUE(GetParam().holds(a)) << GetParam().json << " gave " << foundation::jsonText(foundation::modelToJson(a));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModelMappingField,
    ::testing::Values(
        // Number literals read into text keep their digits.
        FieldCase{"SmallFractionIntoText", R"({"price":0.00001})", [](auto& a) { return a.price == "0.00001"; }},
        FieldCase{"TrailingZerosIntoText", R"({"price":1.10000})", [](auto& a) { return a.price == "1.10000"; }},
        FieldCase{"ExponentIntoText", R"({"price":1E-5})", [](auto& a) { return a.price == "1E-5"; }},
        FieldCase{"LongIdIntoText", R"({"name":1234567890123456789})", [](auto& a) { return a.name == "1234567890123456789"; }},
        FieldCase{"HugeIntegerIntoText", R"({"name":123456789012345678901234567890})",
                  [](auto& a) { return a.name == "123456789012345678901234567890"; }},
        FieldCase{"BoolIntoText", R"({"name":true})", [](auto& a) { return a.name == "1"; }},
        // Text and other numbers into integers.
        FieldCase{"TextIntoInteger", R"({"id":"12"})", [](auto& a) { return a.id == 12; }},
        FieldCase{"TextFractionIntoInteger", R"({"id":"12.9"})", [](auto& a) { return a.id == 12; }},
        FieldCase{"FractionIntoInteger", R"({"id":-3.7})", [](auto& a) { return a.id == -3; }},
        FieldCase{"ExponentIntoInteger", R"({"id":1e3})", [](auto& a) { return a.id == 1000; }},
        FieldCase{"Int64Exact", R"({"id":9007199254740993})", [](auto& a) { return a.id == 9007199254740993LL; }},
        FieldCase{"Uint64Exact", R"({"bigId":18446744073709551615})", [](auto& a) { return a.bigId == 18446744073709551615ULL; }},
        FieldCase{"WordIntoIntegerKeepsDefault", R"({"id":"twelve"})", [](auto& a) { return a.id == -1; }},
        FieldCase{"TooBigForInt64KeepsDefault", R"({"id":18446744073709551615})", [](auto& a) { return a.id == -1; }},
        FieldCase{"TooBigForInt32KeepsDefault", R"({"digits":4294967296})", [](auto& a) { return a.digits == 5; }},
        FieldCase{"NegativeIntoUnsignedKeepsDefault", R"({"port":-1})", [](auto& a) { return a.port == 80; }},
        FieldCase{"HugeDoubleIntoIntegerKeepsDefault", R"({"id":1e300})", [](auto& a) { return a.id == -1; }},
        // Booleans.
        FieldCase{"TextOneIntoBool", R"({"open":"1"})", [](auto& a) { return a.open; }},
        FieldCase{"TextTrueIntoBool", R"({"open":"true"})", [](auto& a) { return a.open; }},
        FieldCase{"NumberOneIntoBool", R"({"open":1})", [](auto& a) { return a.open; }},
        FieldCase{"WordIntoBoolKeepsDefault", R"({"open":"maybe"})", [](auto& a) { return !a.open; }},
        // Doubles.
        FieldCase{"TextIntoDouble", R"({"ratio":"1.25"})", [](auto& a) { return a.ratio == 1.25; }},
        FieldCase{"IntegerIntoFloat", R"({"scale":3})", [](auto& a) { return a.scale == 3.0f; }},
        FieldCase{"NanTextIntoDoubleKeepsDefault", R"({"ratio":"nan"})", [](auto& a) { return a.ratio == 0.5; }},
        FieldCase{"InfinityTextIntoDoubleKeepsDefault", R"({"ratio":"-infinity"})", [](auto& a) { return a.ratio == 0.5; }},
        FieldCase{"NanTextIntoBoolKeepsDefault", R"({"open":"nan"})", [](auto& a) { return !a.open; }},
        FieldCase{"ObjectIntoDoubleKeepsDefault", R"({"ratio":{"x":1}})", [](auto& a) { return a.ratio == 0.5; }},
        // Null, missing and unknown keys.
        FieldCase{"NullKeepsDefaults", R"({"price":null,"id":null,"main":null,"tags":null,"limit":null})",
                  [](auto& a) { return a.price == "none" && a.id == -1 && a.main.symbol == "main" && a.tags.size() == 1 && !a.limit; }},
        FieldCase{"MissingKeepsDefaults", R"({})",
                  [](auto& a) { return a.price == "none" && a.ratio == 0.5 && a.tags == std::vector<std::string>{"default"} && !a.spare; }},
        FieldCase{"UnknownKeysIgnored", R"({"nope":1,"price":"1.2","deep":{"x":[1,2]}})", [](auto& a) { return a.price == "1.2"; }},
        FieldCase{"ArrayIntoTextKeepsDefault", R"({"price":[1]})", [](auto& a) { return a.price == "none"; }},
        // Optionals, lists and passed-through values.
        FieldCase{"OptionalFromText", R"({"limit":"40"})", [](auto& a) { return a.limit == 40; }},
        FieldCase{"OptionalUnreadableStaysEmpty", R"({"limit":"x"})", [](auto& a) { return !a.limit; }},
        FieldCase{"ListOfTextFromNumbers", R"({"tags":[0.10,"b",true]})",
                  [](auto& a) { return a.tags == std::vector<std::string>{"0.10", "b", "1"}; }},
        FieldCase{"ListLeavesOutUnreadable", R"({"counts":[1,"2","x",null,3.5]})",
                  [](auto& a) { return a.counts == std::vector<std::int64_t>{1, 2, 3}; }},
        FieldCase{"ObjectIntoListKeepsDefault", R"({"tags":{"a":1}})", [](auto& a) { return a.tags.size() == 1; }},
        FieldCase{"JsonValuePassesThrough", R"({"extra":{"k":[1,"two",null]}})",
                  [](auto& a) { return a.extra == boost::json::parse(R"({"k":[1,"two",null]})"); }},
        // Nested models.
        FieldCase{"NestedModel", R"({"main":{"symbol":"EURUSD"}})", [](auto& a) { return a.main.symbol == "EURUSD" && a.main.volume == 1; }},
        FieldCase{"ListOfNestedModels", R"({"legs":[{"symbol":"A","volume":"0.5"},7,{"symbol":"B"}]})",
                  [](auto& a) { return a.legs.size() == 2 && a.legs[0].symbol == "A" && a.legs[0].volume == 0.5 && a.legs[1].symbol == "B"; }},
        FieldCase{"SharedNestedModel", R"({"spare":{"symbol":"XAU","volume":2}})",
                  [](auto& a) { return a.spare && a.spare->symbol == "XAU" && a.spare->volume == 2; }},
        FieldCase{"TextIntoSharedModelStaysEmpty", R"({"spare":"XAU"})", [](auto& a) { return !a.spare; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A model with its own key table and a hook.
struct Quote {
  std::string symbolId;
  std::string desc;
  std::string high;
  bool tradeOpen = true;
  bool sawTradeOpen = false;

  static foundation::ModelKeyTable mappingTable() {
    return {{"symbolId", {"id"}}, {"desc", {"desc", "description"}}, {"high", {"h"}}};
  }
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) {
    sawTradeOpen = dic.contains("tradeOpen");
    return !symbolId.empty();  // a quote without a symbol is no quote
  }
};
BOOST_DESCRIBE_STRUCT(Quote, (), (symbolId, desc, high, tradeOpen, sawTradeOpen))

TEST(ModelMapping, KeyTableRenamesAndTheFirstPresentKeyWins) {
  auto q = foundation::modelFromJsonText<Quote>(R"({"id":42,"symbolId":"ignored","description":"Euro","h":1.0850})");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->symbolId, "42");
  EXPECT_EQ(q->desc, "Euro");
  EXPECT_EQ(q->high, "1.0850");

  q = foundation::modelFromJsonText<Quote>(R"({"id":"1","desc":"first","description":"second"})");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->desc, "first");
  // A null under the first key counts as absent.
  q = foundation::modelFromJsonText<Quote>(R"({"id":"1","desc":null,"description":"second"})");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->desc, "second");
}

TEST(ModelMapping, HookSeesTheDictionaryAndRejectedModelsAreLeftOut) {
  auto q = foundation::modelFromJsonText<Quote>(R"({"id":"1","tradeOpen":false})");
  ASSERT_TRUE(q);
  EXPECT_TRUE(q->sawTradeOpen);
  EXPECT_FALSE(q->tradeOpen);
  EXPECT_FALSE(foundation::modelFromJsonText<Quote>(R"({"desc":"no id"})"));

  foundation::JsonParseResult parsed = foundation::parseJson(R"([{"id":"a"},{"desc":"no id"},"text",{"id":"b"}])");
  ASSERT_TRUE(parsed);
  auto list = foundation::modelsFromJson<Quote>(parsed.document->root(), &parsed.document->literals());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].symbolId, "a");
  EXPECT_EQ(list[1].symbolId, "b");
}

TEST(ModelMapping, NotAnObjectGivesNoModel) {
  for (const char* text : {"[1]", "\"x\"", "12", "null", "not json", ""}) {
    EXPECT_FALSE(foundation::modelFromJsonText<Account>(text)) << text;
  }
  EXPECT_TRUE(foundation::modelsFromJson<Account>(boost::json::value("x")).empty());
}

TEST(ModelMapping, WithoutLiteralsNumbersPrintPlainly) {
  // A value built in code (or copied out of its document) has no literals.
  boost::json::value v = {{"price", 0.00001}, {"name", 1.5}, {"id", "7"}};
  Account a;
  foundation::mapJsonObject(v.as_object(), a);
  EXPECT_EQ(a.price, "0.00001");
  EXPECT_EQ(a.name, "1.5");
  EXPECT_EQ(a.id, 7);
}

TEST(ModelMapping, ModelToJsonUsesFirstKeysAndLeavesOutEmptyValues) {
  Quote q;
  q.symbolId = "42";
  q.desc = "Euro";
  EXPECT_EQ(foundation::jsonText(foundation::modelToJson(q)),
            R"({"id":"42","desc":"Euro","h":"","tradeOpen":true,"sawTradeOpen":false})");

  Account a;
  a.limit = 3;
  a.legs = {{"A", 0.25}};
  const boost::json::object json = foundation::modelToJson(a);
  EXPECT_FALSE(json.contains("spare"));  // an empty pointer has no value
  EXPECT_FALSE(json.contains("extra"));  // nor does a null JSON value
  EXPECT_EQ(foundation::jsonText(json.at("legs")), R"([{"symbol":"A","volume":0.25}])");
  EXPECT_EQ(json.at("limit"), 3);
  EXPECT_EQ(json.at("bigId").kind(), boost::json::kind::uint64);
}

TEST(ModelMapping, ModelToJsonAndBackKeepsEveryField) {
  Account a = mapped(R"({"price":"0.00001","name":"n","id":-9,"bigId":18446744073709551615,"digits":3,"port":443,
      "open":true,"ratio":0.1,"scale":0.25,"limit":5,"tags":["x"],"counts":[1,2],"extra":{"k":"v"},
      "main":{"symbol":"M","volume":3},"legs":[{"symbol":"L","volume":0.3}],"spare":{"symbol":"S","volume":4}})");
  const std::string text = foundation::jsonText(foundation::modelToJson(a));
  const Account back = mapped(text);
  EXPECT_EQ(foundation::jsonText(foundation::modelToJson(back)), text);
  EXPECT_EQ(back.ratio, 0.1);
  EXPECT_EQ(back.bigId, 18446744073709551615ULL);
}

struct BadTable {
  std::string a;
  static foundation::ModelKeyTable mappingTable() { return {{"missing", {"x"}}}; }
};
BOOST_DESCRIBE_STRUCT(BadTable, (), (a))

TEST(ModelMapping, KeyTableNamingNoFieldIsOurBug) {
  EXPECT_THROW(foundation::modelFromJson<BadTable>(boost::json::object{}), std::logic_error);
}

}  // namespace mapping_test
