#include "ACCOUNT/ML/OVTradeAccountModel.h"
#include "ACCOUNT/ML/OVTradeCapitalModel.h"
#include "ACCOUNT/ML/OVTradeOpenAccountInfoModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

#include <string>

TEST(OVTradeAccountModel, DemoAndDemoExpiredByExactType) {
  struct Case { const char* json; bool demo; bool demoExpired; };
  const Case cases[] = {
      {R"({"accountType":"DEMO"})", true, false},
      {R"({"accountType":"DEMO","expired":true})", true, true},
      {R"({"accountType":"demo","expired":true})", false, false},
      {R"({"accountType":"LIVE","expired":true})", false, false},
      {R"({"expired":true})", false, false},
  };
  for (const auto& c : cases) {
    const auto account = foundation::modelFromJsonText<OVTradeAccountModel>(c.json);
    ASSERT_TRUE(account) << c.json;
    EXPECT_EQ(account->isDemoAccount(), c.demo) << c.json;
    EXPECT_EQ(account->isDemoExpiredAccount(), c.demoExpired) << c.json;
  }
}

TEST(OVTradeAccountModel, MapsTheServerFields) {
  const auto account = foundation::modelFromJsonText<OVTradeAccountModel>(
      R"({"accountId":"L10001","accountType":"LIVE","mtId":51000123,"groupId":"G1","underReview":false,
          "expired":0,"canReset":"1","timeLeftBeforeExpire":172800,"leverage":"200"})");
  ASSERT_TRUE(account);
  EXPECT_EQ(account->accountId, "L10001");
  EXPECT_EQ(account->mtId, "51000123");
  EXPECT_EQ(account->groupId, "G1");
  EXPECT_FALSE(account->underReview);
  EXPECT_FALSE(account->expired);
  EXPECT_TRUE(account->canReset);
  EXPECT_EQ(account->timeLeftBeforeExpire, 172800);
  EXPECT_EQ(account->leverage, 200);
}

TEST(OVTradeCapitalModel, KeepsAmountsAsWrittenAndAbsentOnesEmpty) {
  const auto capital = foundation::modelFromJsonText<OVTradeCapitalModel>(
      R"({"balance":1000.00,"equity":"1030.5","margin":200,"marginLevel":515.00,"cashBonusBalance":0.10})");
  ASSERT_TRUE(capital);
  EXPECT_EQ(capital->balance, "1000.00");
  EXPECT_EQ(capital->equity, "1030.5");
  EXPECT_EQ(capital->margin, "200");
  EXPECT_EQ(capital->marginLevel, "515.00");
  EXPECT_EQ(capital->cashBonusBalance, "0.10");
  EXPECT_TRUE(capital->creadit.empty());
  EXPECT_TRUE(capital->freeMargin.empty());
}

TEST(OVTradeOpenAccountInfoModel, MapsTheApplicationAndNamesTheDocumentType) {
  OVSetLocalizedStringsStandIn({{"Open_Real_Cert_Alert_IDCard", "ID card"}, {"Open_Real_Cert_Alert_Passport", "Passport"}});
  struct Case { const char* type; const char* shown; };
  for (const Case& c : {Case{"ID_CARD", "ID card"}, Case{"PASSPORT", "Passport"}, Case{"DRIVING", "DRIVING"}, Case{"", ""}}) {
    const auto info = foundation::modelFromJsonText<OVTradeOpenAccountInfoModel>(
        std::string(R"({"documentNo":"X1","email":"a@b.c","mobile":13800000001,"underReview":true,"documentType":")") +
        c.type + "\"}");
    ASSERT_TRUE(info) << c.type;
    EXPECT_EQ(info->u_localized_documentType(), c.shown) << c.type;
    EXPECT_EQ(info->mobile, "13800000001") << "a number keeps its digits";
    EXPECT_TRUE(info->underReview);
  }
}
