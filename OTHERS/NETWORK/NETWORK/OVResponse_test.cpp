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

}  // namespace
