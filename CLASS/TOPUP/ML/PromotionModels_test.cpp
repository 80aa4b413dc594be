// The promotion's JSON as it maps onto its models, and the bonus an amount earns under it.
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "TOPUP/ML/OVInitialTopupBonusCalculator.h"
#include "TOPUP/ML/OVInitialTopupInfoModel.h"

#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::shared_ptr<OVApplicationTopupActivityInfoModel> promotion(const std::string& json) {
  auto model = foundation::modelFromJsonText<OVApplicationTopupActivityInfoModel>(json);
  return model ? std::make_shared<OVApplicationTopupActivityInfoModel>(*model) : nullptr;
}

const char* kSortedTiers =
    R"([{"money":"100","cashBonus":"10"},{"money":"500","cashBonus":"60"},{"money":"1000","cashBonus":"150"}])";

}  // namespace

TEST(OVInitialTopupNoviceRechargeModel, CashBonusAndCashBackComeFromTheirSwappedKeys) {
  struct Case { const char* json; const char* cashReward; const char* bonus; };
  const Case cases[] = {
      {R"({"money":"500","cashBonus":60.50,"cashback":"10"})", "60.5", "10"},
      {R"({"money":"500","cashBonus":"12"})", "12", ""},
      {R"({"money":"500","cashBonus":"0.1234567"})", "0.123457", ""},
      {R"({"money":"500"})", "0", ""},
  };
  for (const Case& c : cases) {
    auto tier = foundation::modelFromJsonText<OVInitialTopupNoviceRechargeModel>(c.json);
    ASSERT_TRUE(tier) << c.json;
    EXPECT_EQ(tier->money, "500") << c.json;
    EXPECT_EQ(tier->cashReward, c.cashReward) << c.json;
    EXPECT_EQ(tier->bonus, c.bonus) << c.json;
  }
}

TEST(OVApplicationTopupActivityInfoModel, ListsKeepServerOrderAndSkipNonObjects) {
  auto info = promotion(R"({"description":"up to #{bonusCap}","firstDeposit":true,
      "depositBonus":[{"money":"100","cashBonus":"10"},7,{"money":"1000","cashBonus":"150"},{"money":"500","cashBonus":"60"}],
      "depositHistory":[{"name":"A","money":"5"},"x"],
      "payMethod":[{"id":101,"limitMinMoney":"10","rewardCashback":"5"}],
      "firstDepositActivityInfo":{"extraCashbackRemainingTime":3600000},
      "limitedTimeActivityInfo":{"cashBonusLimit":"100","acquiredCashBonus":"50"}})");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->u_description, "up to #{bonusCap}");
  ASSERT_EQ(info->u_depositBonus.size(), 3u);
  EXPECT_EQ(info->u_depositBonus[1]->money, "1000");
  EXPECT_EQ(info->u_maxCashBonus(), "60") << "the last tier's, not the largest";
  ASSERT_EQ(info->u_depositHistory.size(), 1u);
  ASSERT_EQ(info->u_payMethod.size(), 1u);
  EXPECT_EQ(info->u_payMethod[0]->channelId, 101);
  EXPECT_EQ(info->firstDepositActivityInfo->extraCashbackRemainingTime, 3600000);
  EXPECT_EQ(info->limitedTimeActivityInfo->cashBonusLimit, "100");
  EXPECT_TRUE(info->depositBonus.is_array()) << "kept as received";

  auto empty = promotion(R"({"depositBonus":[]})");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->u_maxCashBonus());
  EXPECT_TRUE(empty->u_payMethod.empty());
  EXPECT_FALSE(empty->limitedTimeActivityInfo);
}

// The older shape: each list kept as received and as models, the model lists empty while unset.
TEST(OVInitialTopupInfoModel, ListsMapInServerOrderAndStayEmptyWhileUnset) {
  struct Case {
    const char* name;
    const char* json;
    std::vector<std::string> quick, novice, methods, history;
  };
  const Case cases[] = {
      {"all four lists",
       R"({"quickRecharge":[{"money":"100","cashBonus":"10.50"},{"money":"50"}],
           "noviceRecharge":[{"money":"1000","cashBonus":"150"},3,{"money":"500","cashBonus":"60"}],
           "payMethod":[{"id":"7","name":"Card"},"x",{"id":8,"name":"Wallet"}],
           "depositHistory":[{"name":"Kai","money":"5"}]})",
       {"100/10.5", "50/0"}, {"1000/150", "500/60"}, {"7/Card", "8/Wallet"}, {"Kai/5"}},
      {"no lists", "{}", {}, {}, {}, {}},
      {"empty and wrong-typed lists", R"({"quickRecharge":[],"noviceRecharge":{},"payMethod":"none"})", {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto info = foundation::modelFromJsonText<OVInitialTopupInfoModel>(c.json);
    ASSERT_TRUE(info);
    std::vector<std::string> quick, novice, methods, history;
    for (const auto& t : info->quickRechargeModels) quick.push_back(t->money + "/" + t->cashReward);
    for (const auto& t : info->noviceRechargeModels) novice.push_back(t->money + "/" + t->cashReward);
    for (const auto& m : info->payMethodModels) methods.push_back(m->id + "/" + m->name);
    for (const auto& h : info->depositHistoryModels) history.push_back(h->name + "/" + h->money);
    EXPECT_EQ(quick, c.quick);
    EXPECT_EQ(novice, c.novice);
    EXPECT_EQ(methods, c.methods);
    EXPECT_EQ(history, c.history);
  }
}

TEST(OVInitialTopupInfoModel, ScalarsAndPayMethodFieldsMapByName) {
  auto info = foundation::modelFromJsonText<OVInitialTopupInfoModel>(R"({"surplusExpireTime":1.5,
      "quickRechargeMultiple":"2","minDeposit":"10","maxDeposit":"5000","maxCashBonus":"150.00","trialTime":1700000000123,
      "payMethod":[{"id":"7","icon":"i.png","type":"CREDITCARD","openType":"H5","tag":"hot","remark":"24/7",
        "helpUrl":"https://h","commission":"2.5","limitMinMoney":"10","limitMaxMoney":"800","createTime":1.7e12,
        "amountList":{"amount":[780],"amountInUSD":[100],"currencySymbol":"HK$"},"isSelected":true}]})");
  ASSERT_TRUE(info);
  EXPECT_DOUBLE_EQ(info->surplusExpireTime, 1.5);
  EXPECT_EQ(info->quickRechargeMultiple, "2");
  EXPECT_EQ(info->minDeposit, "10");
  EXPECT_EQ(info->maxDeposit, "5000");
  EXPECT_EQ(info->maxCashBonus, "150.00") << "kept as received";
  EXPECT_EQ(info->trialTime, 1700000000123);
  EXPECT_TRUE(info->payMethod.is_array()) << "kept as received";
  ASSERT_EQ(info->payMethodModels.size(), 1u);
  const OVInitialTopupPayMethodModel& m = *info->payMethodModels[0];
  EXPECT_EQ(m.icon + "|" + m.type + "|" + m.openType + "|" + m.tag + "|" + m.remark + "|" + m.helpUrl,
            "i.png|CREDITCARD|H5|hot|24/7|https://h");
  EXPECT_EQ(m.commission + "|" + m.limitMinMoney + "|" + m.limitMaxMoney, "2.5|10|800");
  EXPECT_DOUBLE_EQ(m.createTime, 1.7e12);
  ASSERT_TRUE(m.amountList);
  EXPECT_EQ(m.amountList->amountInUSD, std::vector<std::string>{"100"});
  EXPECT_TRUE(m.isSelected);
}

TEST(OVInitialTopupBonusOf, TiersCapAndPayMethodRates) {
  struct Case {
    const char* name;
    std::string tiers;
    const char* factor;
    bool firstDeposit;
    const char* limited;  // JSON of limitedTimeActivityInfo, or nullptr
    const char* cashbonusRate;
    const char* cashbackRate;
    const char* amount;
    const char* cash;
    const char* bonus;
  };
  const Case cases[] = {
      {"between tiers", kSortedTiers, "0.02", true, nullptr, "", "", "700", "60", "14"},
      {"on the top tier", kSortedTiers, "0.02", true, nullptr, "", "", "1000", "150", "20"},
      {"below every tier", kSortedTiers, "0.02", true, nullptr, "", "", "99", "0", "1.98"},
      {"exactly a tier", kSortedTiers, "0.02", true, nullptr, "", "", "500", "60", "10"},
      {"capped by the remainder", kSortedTiers, "0.02", false,
       R"({"cashBonusLimit":"100","acquiredCashBonus":"50"})", "", "", "700", "50", "14"},
      {"below the remainder", kSortedTiers, "0.02", false,
       R"({"cashBonusLimit":"100","acquiredCashBonus":"50"})", "", "", "150", "10", "3"},
      {"pay-method rates after the cap", kSortedTiers, "0.02", false,
       R"({"cashBonusLimit":"100","acquiredCashBonus":"50"})", "5", "1", "700", "85", "21"},
      {"more acquired than the cap", kSortedTiers, "0.02", false,
       R"({"cashBonusLimit":"100","acquiredCashBonus":"150"})", "", "", "700", "0", "14"},
      {"no limited-time info", kSortedTiers, "0.02", false, nullptr, "", "", "700", "0", "14"},
      {"no limited-time info, method bonus", kSortedTiers, "0.02", false, nullptr, "5", "", "700", "35", "14"},
      {"unordered tiers stop early",
       R"([{"money":"100","cashBonus":"10"},{"money":"1000","cashBonus":"150"},{"money":"500","cashBonus":"60"}])",
       "0.02", true, nullptr, "", "", "700", "10", "14"},
      {"exact decimals", "[]", "0.3", true, nullptr, "", "", "0.1", "0", "0.03"},
  };
  for (const Case& c : cases) {
    std::string json = std::string(R"({"depositBonus":)") + c.tiers + R"(,"cashbackFactor":")" + c.factor +
                       R"(","firstDeposit":)" + (c.firstDeposit ? "true" : "false");
    if (c.limited) json += std::string(R"(,"limitedTimeActivityInfo":)") + c.limited;
    json += "}";
    auto info = promotion(json);
    ASSERT_TRUE(info) << c.name;
    OVApplicationPathwayModel method;
    method.rewardCashbonus = c.cashbonusRate;
    method.rewardCashback = c.cashbackRate;
    const OVInitialTopupBonus got = OVInitialTopupBonusOf(info.get(), &method, c.amount);
    EXPECT_EQ(got.cash, c.cash) << c.name;
    EXPECT_EQ(got.bonus, c.bonus) << c.name;
  }
}
