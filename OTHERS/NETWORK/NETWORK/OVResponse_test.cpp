#include "NETWORK/NETWORK/OVResponse.h"

#include "NETWORK/OVApplicationBaseModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

struct ItemModel : OVApplicationBaseModel {
  std::string price;
  std::int64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(ItemModel, (OVApplicationBaseModel), (price, id))

std::shared_ptr<const std::string> body(const char* text) { return std::make_shared<const std::string>(text); }

// A record model that maps as its text is read, and its twin that maps only from a parsed document:
// the same fields and the same rule, so the twin's answer is what the straight reading must give.
struct Fields {
  std::string price;
  std::int64_t id = -1;
  std::uint32_t count = 7;
  double time = 0;
  bool acceptable() const { return price != "reject"; }
};
struct StraightItem : OVApplicationBaseModel, Fields {
  bool modelCustomTransformFromFields() { return acceptable(); }
  bool modelCustomTransformFromDictionary(const boost::json::object&) override { return acceptable(); }
};
BOOST_DESCRIBE_STRUCT(Fields, (), (price, id, count, time))
BOOST_DESCRIBE_STRUCT(StraightItem, (OVApplicationBaseModel, Fields), ())
struct TreeItem : OVApplicationBaseModel, Fields {
  bool modelCustomTransformFromDictionary(const boost::json::object&) override { return acceptable(); }
};
BOOST_DESCRIBE_STRUCT(TreeItem, (OVApplicationBaseModel, Fields), ())

// Counts its living instances, so a test sees every model made end exactly once.
struct CountedItem : OVApplicationBaseModel, Fields {
  static inline int alive = 0;
  CountedItem() { ++alive; }
  ~CountedItem() override { --alive; }
  CountedItem(const CountedItem&) = delete;
  CountedItem& operator=(const CountedItem&) = delete;
  bool modelCustomTransformFromFields() { return acceptable(); }
  bool modelCustomTransformFromDictionary(const boost::json::object&) override { return acceptable(); }
};
BOOST_DESCRIBE_STRUCT(CountedItem, (OVApplicationBaseModel, Fields), ())

template <class T>
std::vector<std::string> fieldsOf(const OVResponse& r) {
  std::vector<std::string> out;
  for (const auto& m : r.models<T>())
    out.push_back(m->price + "|" + std::to_string(m->id) + "|" + std::to_string(m->count) + "|" + foundation::numberText(m->time));
  return out;
}

TEST(OVResponse, EnvelopeCases) {
  OVSetLocalizedStringsStandIn({{"Net_Error", "Network error"}, {"Net_Not_Found", "Not found"}});
  struct Case {
    const char* name;
    std::shared_ptr<const std::string> raw;
    std::optional<QDLNetWorkError> error;
    std::int64_t code;
    const char* message;
    const char* data;  // JSON text of responseData
    bool haveNext;
  };
  const QDLNetWorkError timeout{QDLNetWorkError::Kind::TimedOut, 0, "timed out"};
  const QDLNetWorkError notFound{QDLNetWorkError::Kind::HttpStatus, 404, "HTTP 404"};
  const QDLNetWorkError badGateway{QDLNetWorkError::Kind::HttpStatus, 502, "HTTP 502"};
  const Case cases[] = {
      {"page", body(R"({"code":200,"msg":"ok","data":{"haveNext":true,"list":[1,2]}})"), {}, 200, "ok", "[1,2]", true},
      {"page without haveNext stays whole", body(R"({"code":200,"data":{"list":[1]}})"), {}, 200, "", R"({"list":[1]})", false},
      {"page with haveNext false", body(R"({"code":200,"data":{"haveNext":false,"list":[]}})"), {}, 200, "", "[]", false},
      {"code as text", body(R"({"code":"540"})"), {}, 540, "", "null", false},
      {"code missing", body(R"({"msg":"hi","data":5})"), {}, 0, "hi", "5", false},
      {"code below 64 bits", body(R"({"code":-9223372036854775809})"), {}, 0, "", "null", false},
      {"code above 64 bits", body(R"({"code":9223372036854775808})"), {}, 0, "", "null", false},
      {"code far out of range", body(R"({"code":-1e30})"), {}, 0, "", "null", false},
      {"code at the lowest 64-bit value", body(R"({"code":-9223372036854775808})"), {}, INT64_MIN, "", "null", false},
      {"data null", body(R"({"code":200,"data":null})"), {}, 200, "", "null", false},
      {"plain text body", body("502 Bad Gateway"), {}, 0, "", "null", false},
      {"html body", body("<html><body>x</body></html>"), {}, 0, "", "null", false},
      {"cut-off JSON", body(R"({"code":200,"msg":"succ)"), {}, 0, "", "null", false},
      {"JSON null body", body("null"), {}, 500, "Network error", "null", false},
      {"bare array body", body("[1,2]"), {}, 0, "", "null", false},
      {"no body", nullptr, {}, 500, "Network error", "null", false},
      {"error with a body", body(R"({"code":200,"data":1})"), timeout, 500, "Network error", "null", false},
      {"404 is no network fault", body("Not Found"), notFound, 404, "Not found", "null", false},
      {"502 stays a network fault", body("Bad Gateway"), badGateway, 500, "Network error", "null", false},
  };
  for (const Case& c : cases) {
    const OVResponse r = OVResponse::responseResultWithOCResponseObject(c.raw, c.error);
    EXPECT_EQ(r.responseCode, c.code) << c.name;
    EXPECT_EQ(r.responseMessage, c.message) << c.name;
    EXPECT_EQ(boost::json::serialize(r.responseData), c.data) << c.name;
    EXPECT_EQ(r.haveNext, c.haveNext) << c.name;
    EXPECT_EQ(r.originResponseData, c.raw) << c.name << ": the raw body is kept as received";
  }
}

TEST(OVResponse, MapsThePayloadOntoTheModelClassWithExactNumbers) {
  const auto model = OVModelClass::of<ItemModel>();
  auto page = OVResponse::responseResultWithOCResponseObject(
      body(R"({"code":200,"data":{"haveNext":true,"list":[{"price":0.00001,"id":9007199254740993},7,{"price":"2"}]}})"),
      std::nullopt, model);
  const auto items = page.models<ItemModel>();
  ASSERT_EQ(items.size(), 2u) << "elements that are not objects are left out";
  EXPECT_EQ(items[0]->price, "0.00001");
  EXPECT_EQ(items[0]->id, 9007199254740993);
  EXPECT_TRUE(page.haveNext);

  auto one = OVResponse::responseResultWithOCResponseObject(body(R"({"code":200,"data":{"price":"1.5"}})"), std::nullopt, model);
  ASSERT_TRUE(one.model<ItemModel>());
  EXPECT_EQ(one.model<ItemModel>()->price, "1.5");

  for (const char* text : {R"({"code":200,"data":5})", R"({"code":200,"data":"x"})", R"({"code":200,"data":null})"}) {
    auto scalar = OVResponse::responseResultWithOCResponseObject(body(text), std::nullopt, model);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(scalar.responseModels)) << text;
  }
  auto five = OVResponse::responseResultWithOCResponseObject(body(R"({"code":200,"data":5})"), std::nullopt, model);
  EXPECT_EQ(five.responseData, boost::json::value(5)) << "a number stays the number";
}

TEST(OVResponse, ListsReadStraightFromTheTextMatchTheParsedReading) {
  ASSERT_TRUE(OVModelClass::of<StraightItem>().records());
  ASSERT_FALSE(OVModelClass::of<TreeItem>().records());
  struct Case {
    const char* name;
    const char* text;
    bool straight;  // read without a tree; otherwise the general reading answers
  };
  const Case cases[] = {
      {"plain list", R"({"code":200,"msg":"ok","data":[{"price":"1.08","id":3,"count":4,"time":1700000000000}]})", true},
      {"numbers keep their literals", R"({"code":200,"data":[{"price":0.00001,"id":1e3,"count":2.9,"time":1.5e2},{"price":-0,"id":-0,"count":-0}]})", true},
      {"huge numbers", R"({"code":200,"data":[{"price":1e400,"id":9223372036854775808,"count":4294967296,"time":1e308},
                                              {"price":123456789012345678901234567890,"id":-9223372036854775809,"count":-1,"time":-1e30}]})", true},
      {"wrong types", R"({"code":"200","msg":true,"data":[{"price":true,"id":"12","count":"x","time":"nan"},
                                                           {"price":"2","id":"1.9e1","count":false,"time":"inf"}]})", true},
      {"containers and nulls for fields", R"({"code":200,"data":[{"price":null,"id":null,"time":null}]})", true},
      {"missing fields, a rejected record", R"({"code":200,"data":[{},{"price":"reject"},{"other":[1,{"a":2}]}]})", false},
      {"elements that are no records", R"({"code":200,"data":[5,"x",null,true,{"price":"1"}]})", true},
      {"an array among the elements", R"({"code":200,"data":[[1],{"price":"1"}]})", false},
      {"other members of every kind", R"({"extra":{"a":[1,{"b":[[]]}]},"code":0,"more":[null],"msg":null,"data":[]})", true},
      {"escapes in keys and texts", R"({"c\u006fde":201,"msg":"a\"b","data":[{"pr\u0069ce":"\u00e9\n","id":1}]})", true},
      {"code as a container", R"({"code":{"x":1},"data":[]})", true},
      {"code far out of range", R"({"code":-1e30,"data":[{"price":"1"}]})", true},
      {"repeated code", R"({"code":200,"code":402,"data":[]})", false},
      {"repeated code, the last a container", R"({"code":200,"code":[],"data":[]})", false},
      {"repeated msg", R"({"msg":"a","msg":"b","data":[]})", false},
      {"msg as a number", R"({"code":200,"msg":1.50,"data":[]})", false},
      {"repeated field in a record", R"({"code":200,"data":[{"price":"1","price":"2"}]})", false},
      {"repeated field, the last null", R"({"code":200,"data":[{"price":"1","id":4,"id":null}]})", false},
      {"repeated list", R"({"code":200,"data":[{"price":"1"}],"data":[]})", false},
      {"a page", R"({"code":200,"data":{"haveNext":true,"list":[{"price":"1"}]}})", false},
      {"data as a scalar", R"({"code":200,"data":5})", false},
      {"data null", R"({"code":200,"data":null})", false},
      {"no data", R"({"code":200,"msg":"ok"})", false},
      {"root array", R"([{"price":"1"}])", false},
      {"root null", "null", false},
      {"truncated in a record", R"({"code":200,"data":[{"price":"1.0)", false},
      {"truncated after a record", R"({"code":200,"data":[{"price":"1"},)", false},
      {"trailing text", R"({"code":200,"data":[]} x)", false},
      {"not JSON", "<html>502</html>", false},
      {"empty", "", false},
      {"members after the list", R"({"data":[{"price":"1","id":2}],"code":200,"msg":"ok"})", true},
      {"spaced out", " {\n \"code\" : 200 ,\n \"data\" : [ { \"price\" : \"1\" } ,\n { \"id\" : 3 } ] , \"msg\" : \"ok\" }\n ", true},
      {"a brace inside a record's text", R"({"code":200,"data":[{"price":"}{","id":2},{"price":"]"}]})", true},
      {"an escape in a later record", R"({"code":201,"msg":"ok","data":[{"price":"1"},{"price":"a\"b"}]})", true},
      {"an escape after the list", R"({"code":200,"data":[{"price":"1"}],"msg":"\u00e9"})", true},
      {"a comma before the first member", R"({,"data":[{"price":"1"}]})", false},
      {"a comma after the last member", R"({"code":200,"data":[{"price":"1"}],})", false},
      {"two commas before the list", R"({"code":200,,"data":[]})", false},
      {"the list's key inside a text", R"({"msg":"x,"data":[{"price":"1"}],"})", false},
      {"the list's key as a value", R"({"kind":"data","data":[{"price":"1"}]})", true},
      {"the list's key after it as a scalar", R"({"data":[{"price":"1"}],"data":1})", false},
      {"records naming their fields in other orders", R"({"code":200,"data":[{"price":"1","id":2,"count":3,"time":4},
                                              {"time":5,"count":6,"id":7,"price":"8"},{"id":9,"price":"10"},{"count":11,"time":12,"price":"13","id":14}]})", true},
      {"unknown keys among the fields, moving", R"({"code":200,"data":[{"price":"1","x":1,"id":2},{"x":2,"price":"3","id":4},
                                              {"price":"5","id":6,"x":3},{"pricE":"7","id ":8,"price":"9","Id":10}]})", true},
      {"keys the length of a field's", R"({"code":200,"data":[{"price":"1","id":2},{"prize":"3","ix":4},{"price":"5","id":6}]})", true},
      {"a field repeated where another was", R"({"code":200,"data":[{"price":"1","id":2},{"price":"3","price":"4"}]})", false},
      {"fields missing, then back", R"({"code":200,"data":[{"price":"1","id":2,"count":3},{"count":4},{},{"price":"5","id":6,"count":7}]})", true},
      {"wrong types in moving places", R"({"code":200,"data":[{"price":"1","id":"x","count":3},{"count":"4","price":5,"id":null},
                                              {"id":[1],"price":{"a":1}},{"price":"6","id":7}]})", false},
      {"wrong scalar types in moving places", R"({"code":200,"data":[{"price":"1","id":"x","count":3},{"count":"4","price":5,"id":null},
                                              {"id":true,"price":false},{"price":"6","id":7}]})", true},
      {"more members than the model has fields", R"({"code":200,"data":[{"a":1,"b":2,"c":3,"d":4,"e":5,"price":"1","f":6,"id":2},
                                              {"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"price":"3","id":4}]})", true},
      {"a record left open", R"({"code":200,"data":[{"price":"1"])", false},
      {"too deep", R"({"code":200,"extra":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]],"data":[]})", false},
  };
  for (const Case& c : cases) {
    const auto raw = body(c.text);
    const OVResponse straight = OVResponse::responseResultWithOCResponseObject(raw, std::nullopt, OVModelClass::of<StraightItem>());
    const OVResponse tree = OVResponse::responseResultWithOCResponseObject(raw, std::nullopt, OVModelClass::of<TreeItem>());
    EXPECT_EQ(straight.responseCode, tree.responseCode) << c.name;
    EXPECT_EQ(straight.responseMessage, tree.responseMessage) << c.name;
    EXPECT_EQ(straight.haveNext, tree.haveNext) << c.name;
    EXPECT_EQ(straight.responseModels.index(), tree.responseModels.index()) << c.name;
    EXPECT_EQ(fieldsOf<StraightItem>(straight), fieldsOf<TreeItem>(tree)) << c.name;
    EXPECT_EQ(straight.originResponseData, raw) << c.name;
    // A list read straight leaves no tree behind: its models are the payload.
    if (c.straight) EXPECT_TRUE(straight.responseData.is_null()) << c.name;
    else EXPECT_EQ(straight.responseData, tree.responseData) << c.name;
  }
}

TEST(OVResponse, ModelsReadStraightOutliveTheirAnswerAndEachEndsOnce) {
  // Long enough to span several blocks of models; every third record is rejected. The second
  // answer is given up by the quick scan at its last record and read again by the parser.
  for (const char* lastPrice : {"299", "29\\u0039"}) {
    std::string text = R"({"code":200,"data":[)";
    for (int i = 0; i < 300; ++i) {
      const std::string price = i == 299 ? lastPrice : i % 3 == 1 ? "reject" : std::to_string(i);
      text += (i ? "," : "") + std::string(R"({"price":")") + price + R"(","id":)" + std::to_string(i) + "}";
    }
    text += "]}";
    std::shared_ptr<CountedItem> kept;
    {
      const OVResponse r = OVResponse::responseResultWithOCResponseObject(std::make_shared<const std::string>(text), std::nullopt,
                                                                          OVModelClass::of<CountedItem>());
      const auto items = r.models<CountedItem>();
      ASSERT_EQ(items.size(), 200u) << lastPrice;
      for (std::size_t k = 0; k < items.size(); ++k) {
        const std::int64_t id = static_cast<std::int64_t>(k / 2 * 3 + (k % 2 ? 2 : 0));
        EXPECT_EQ(items[k]->id, id) << lastPrice;
        EXPECT_EQ(items[k]->price, std::to_string(id)) << lastPrice;
      }
      kept = items[150];
    }
    EXPECT_EQ(kept->price, "225") << "a model kept alone keeps its fields";
    EXPECT_EQ(kept->id, 225);
    kept.reset();
    EXPECT_EQ(CountedItem::alive, 0) << lastPrice << ": every model made, rejected or given up, ends once";
  }
}

}  // namespace
