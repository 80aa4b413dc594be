#include "NETWORK/OVModelClass.h"

#include "Foundation/JsonLiteralParser.h"

#include <gtest/gtest.h>

namespace model_class_test {

struct SymbolModel : OVApplicationBaseModel {
  std::string symbol;
  std::string ask;
  bool modelCustomTransformFromDictionary(const boost::json::object&) override { return !symbol.empty(); }
};
BOOST_DESCRIBE_STRUCT(SymbolModel, (OVApplicationBaseModel), (symbol, ask))

struct OtherModel : OVApplicationBaseModel {
  std::string x;
};
BOOST_DESCRIBE_STRUCT(OtherModel, (OVApplicationBaseModel), (x))

OVModelClass::Mapped mapText(const OVModelClass& modelClass, const char* text) {
  foundation::JsonParseResult parsed = foundation::parseJson(text);
  EXPECT_TRUE(parsed) << parsed.error;
  return modelClass.map(parsed.document->root(), &parsed.document->literals());
}

TEST(OVModelClass, ObjectGivesOneModelKeepingLiterals) {
  const auto mapped = mapText(OVModelClass::of<SymbolModel>(), R"({"symbol":"EURUSD","ask":1.08500})");
  auto model = OVModelClass::modelOf<SymbolModel>(mapped);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->ask, "1.08500");
  EXPECT_FALSE(OVModelClass::modelOf<OtherModel>(mapped));  // asking for another type gives nothing
  EXPECT_TRUE(OVModelClass::modelsOf<SymbolModel>(mapped).empty());
}

TEST(OVModelClass, ArrayGivesTheModelsOfItsAcceptedObjects) {
  const auto mapped = mapText(OVModelClass::of<SymbolModel>(), R"([{"symbol":"A"},3,{"ask":"1"},{"symbol":"B"}])");
  auto models = OVModelClass::modelsOf<SymbolModel>(mapped);
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[0]->symbol, "A");
  EXPECT_EQ(models[1]->symbol, "B");
  EXPECT_TRUE(std::holds_alternative<OVModelClass::Models>(mapText(OVModelClass::of<SymbolModel>(), "[]")));
}

TEST(OVModelClass, AnythingElseGivesNothing) {
  for (const char* text : {"\"text\"", "12", "null", "true", R"({"ask":"no symbol"})"}) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(mapText(OVModelClass::of<SymbolModel>(), text))) << text;
  }
}

TEST(OVModelClass, IdentifiesItsType) {
  EXPECT_TRUE(OVModelClass::of<SymbolModel>() == OVModelClass::of<SymbolModel>());
  EXPECT_FALSE(OVModelClass::of<SymbolModel>() == OVModelClass::of<OtherModel>());
  EXPECT_TRUE(OVModelClass::of<OtherModel>().is<OtherModel>());
}

}  // namespace model_class_test
