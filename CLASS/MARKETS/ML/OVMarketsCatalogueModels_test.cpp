#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"

#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

#include <string>

TEST(OVMarketsCategoryModel, PrefersTheLongKeysAndFallsBackToTheShortOnes) {
  struct Case { const char* json; const char* code; const char* name; };
  const Case cases[] = {
      {R"({"code":"FOREX","name":"Forex"})", "FOREX", "Forex"},
      {R"({"categoryCode":"METALS","code":"X","categoryName":"Metals","name":"Y"})", "METALS", "Metals"},
      {R"({"categoryCode":null,"code":"CRYPTO"})", "CRYPTO", ""},
  };
  for (const auto& c : cases) {
    const auto model = foundation::modelFromJsonText<OVMarketsCategoryModel>(c.json);
    ASSERT_TRUE(model) << c.json;
    EXPECT_EQ(model->categoryCode, c.code) << c.json;
    EXPECT_EQ(model->categoryName, c.name) << c.json;
  }
}

TEST(OVMarketsCategorySymbolModel, SymbolsDecodeAsQuoteModelsAndSurviveTheStoredText) {
  const auto model = foundation::modelFromJsonText<OVMarketsCategorySymbolModel>(
      R"({"categoryCode":"FOREX","categoryName":"Forex","symbolList":[
           {"symbolCode":"EURUSD","description":"Euro","ask":1.08532,"bid":1.08520},
           {"symbolCode":"GBPUSD","tradeOpen":false}]})");
  ASSERT_TRUE(model);
  ASSERT_EQ(model->symbolList.size(), 2u);
  EXPECT_FALSE(model->selectFlag);
  const auto& euro = *model->symbolList[0];
  EXPECT_EQ(euro.desc, "Euro");
  EXPECT_EQ(euro.bid.text(), "1.08520");
  EXPECT_TRUE(euro.tradeOpen);
  EXPECT_FALSE(model->symbolList[1]->tradeOpen);

  // The markets manager keeps the catalogue as this JSON text and reads it back at start.
  const std::string stored = boost::json::serialize(foundation::modelToJson(*model));
  const auto restored = foundation::modelFromJsonText<OVMarketsCategorySymbolModel>(stored);
  ASSERT_TRUE(restored);
  ASSERT_EQ(restored->symbolList.size(), 2u);
  EXPECT_EQ(restored->symbolList[0]->desc, "Euro");
  EXPECT_EQ(restored->symbolList[0]->bid.text(), "1.08520");
  EXPECT_FALSE(restored->symbolList[1]->tradeOpen);
}
