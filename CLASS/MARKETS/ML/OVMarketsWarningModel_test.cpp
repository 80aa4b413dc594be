// The price alerts' vocabulary: key strings both ways, the decoding fallbacks, the two display
// texts, the request parameters and the all-alerts group's lazily mapped alerts.
#include "MARKETS/API/OVMarketsWarningNetwork.h"
#include "MARKETS/ML/OVMarketsAllWarningModel.h"
#include "MARKETS/ML/OVMarketsWarningModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace {

class WarningTexts : public testing::Test {
 protected:
  void SetUp() override { OVSetLocalizedStringsStandIn({{"Deal_Warning_All_Ask_Decrease", "Ask at or below"}}); }
  void TearDown() override { OVSetLocalizedStringsStandIn({}); }
};

TEST(WarningKeyStrings, EveryValueEncodesAndOutOfRangeGivesNone) {
  EXPECT_EQ(OVMaketsWarningManager::keyStringWithRemindType(0), "ONLY_ONCE");
  EXPECT_EQ(OVMaketsWarningManager::keyStringWithRemindType(1), "DAY_ONCE");
  EXPECT_EQ(OVMaketsWarningManager::keyStringWithRemindType(2), "EVERY_ONCE");
  EXPECT_EQ(OVMaketsWarningManager::keyStringWithRemindType(3), std::nullopt);
  EXPECT_EQ(OVMaketsWarningManager::keyStringWithCompareType(0), "GE");
  EXPECT_EQ(OVMaketsWarningManager::keyStringWithCompareType(1), "LE");
  EXPECT_EQ(OVMaketsWarningManager::keyStringWithCompareType(2), std::nullopt);
  EXPECT_EQ(OVMaketsWarningManager::keyStringWithDirectionType(0), "SELL");
  EXPECT_EQ(OVMaketsWarningManager::keyStringWithDirectionType(1), "BUY");
  EXPECT_EQ(OVMaketsWarningManager::keyStringWithDirectionType(7), std::nullopt);
}

TEST(WarningKeyStrings, MissingOrUnknownTextsDecodeAsOnceAtOrBelowAsk) {
  struct Case {
    std::optional<std::string> text;
    std::uint64_t remind, compare, direction;
  };
  const Case cases[] = {
      {"ONLY_ONCE", 0, 1, 1}, {"DAY_ONCE", 1, 1, 1}, {"EVERY_ONCE", 2, 1, 1}, {"WEEKLY", 0, 1, 1},
      {"GE", 0, 0, 1},        {"ge", 0, 1, 1},       {"LE", 0, 1, 1},         {"SELL", 0, 1, 0},
      {"sell", 0, 1, 1},      {"BUY", 0, 1, 1},      {std::nullopt, 0, 1, 1}, {"", 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("(none)"));
    EXPECT_EQ(OVMaketsWarningManager::remindTypeWithKeyString(c.text), c.remind);
    EXPECT_EQ(OVMaketsWarningManager::compareTypeWithKeyString(c.text), c.compare);
    EXPECT_EQ(OVMaketsWarningManager::directionTypeWithKeyString(c.text), c.direction);
  }
}

TEST(WarningModel, ANewAlertIsOnceAtOrAboveTheBid) {
  auto model = OVMarketsWarningModel::newWarningDefaultModel();
  EXPECT_EQ(model->alarmType, "ONLY_ONCE");
  EXPECT_EQ(model->compareOperator, "GE");
  EXPECT_EQ(model->direction, "SELL");
  EXPECT_TRUE(model->id.empty() && model->price.empty() && model->symbolCode.empty());
  EXPECT_FALSE(model->switchFlag);
  EXPECT_STREQ(model->u_descriptionKey(), "Deal_Warning_All_Bid_Increase");
}

TEST(WarningModel, AReceivedAlertWithStrangeKeysDecodesAsOnceAtOrBelowAsk) {
  auto model = foundation::modelFromJsonText<OVMarketsWarningModel>(
      R"({"alarmType":"WEEKLY","compareOperator":"ge","id":"9","price":"1.1","switchFlag":true})");
  ASSERT_TRUE(model);
  EXPECT_EQ(model->u_alarmType(), OVMarketsWarningRemindTypeOnlyOnce);
  EXPECT_EQ(model->u_compareOperator(), OVMarketsWarningCompareTypeLE);
  EXPECT_EQ(model->u_direction(), OVMarketsWarningDirectionTypeBuy);
  EXPECT_TRUE(model->switchFlag);
}

TEST_F(WarningTexts, TheConditionKeyFollowsSideAndConditionAndThePriceStaysAsStored) {
  struct Case {
    const char* direction;
    const char* compare;
    const char* key;
  };
  for (const auto& c : {Case{"SELL", "GE", "Deal_Warning_All_Bid_Increase"},
                        Case{"SELL", "LE", "Deal_Warning_All_Bid_Decrease"},
                        Case{"BUY", "GE", "Deal_Warning_All_Ask_Increase"},
                        Case{"BUY", "LE", "Deal_Warning_All_Ask_Decrease"}}) {
    OVMarketsWarningModel model;
    model.direction = c.direction;
    model.compareOperator = c.compare;
    EXPECT_STREQ(model.u_descriptionKey(), c.key);
  }
  OVMarketsWarningModel model;
  model.direction = "BUY";
  model.compareOperator = "LE";
  model.price = "1.10500";
  EXPECT_EQ(model.u_description(), "Ask at or below 1.10500");
}

TEST_F(WarningTexts, TheFrequencyTextFollowsTheAlarmType) {
  OVSetLocalizedStringsStandIn({{"Deal_Warning_Frequency_Once", "once"},
                                {"Deal_Warning_Frequency_Per_Day", "daily"},
                                {"Deal_Warning_Frequency_Every_Time", "always"}});
  for (const auto& [type, text] : std::vector<std::pair<std::string, std::string>>{
           {"ONLY_ONCE", "once"}, {"DAY_ONCE", "daily"}, {"EVERY_ONCE", "always"}, {"", "once"}}) {
    OVMarketsWarningModel model;
    model.alarmType = type;
    EXPECT_EQ(model.u_remindDescription(), text) << type;
  }
}

TEST(WarningRequests, ParametersCarryKeyStringsJoinedIdsAndACategoryOnlyWhenGiven) {
  const auto rule = OVMarketsWarningNetwork::ruleParms(1, 1, 0, "0.005", "EURUSD");
  EXPECT_EQ(rule.at("alarmType"), "DAY_ONCE");
  EXPECT_EQ(rule.at("compareOperator"), "LE");
  EXPECT_EQ(rule.at("direction"), "SELL");
  EXPECT_EQ(rule.at("price"), "0.005");
  EXPECT_EQ(rule.at("symbolCode"), "EURUSD");

  EXPECT_EQ(OVMarketsWarningNetwork::deleteParms({"11", "12"})->at("ids"), "11,12");
  EXPECT_EQ(OVMarketsWarningNetwork::deleteParms({"11"})->at("ids"), "11");
  EXPECT_EQ(OVMarketsWarningNetwork::deleteParms({}), std::nullopt);

  EXPECT_TRUE(OVMarketsWarningNetwork::allWarningsParms("").empty());
  EXPECT_EQ(OVMarketsWarningNetwork::allWarningsParms("FX").at("categoryCode"), "FX");
}

TEST(AllWarningModel, AlertsAreMappedOnceAndTheGroupTakesTheFirstAlertsSymbol) {
  auto group = foundation::modelFromJsonText<OVMarketsAllWarningModel>(
      R"({"askPrice":"1.2","bidPrice":"1.1","tickSize":"0.00001",
          "marketAlarmList":[{"id":"1","symbolCode":"EURUSD"},{"id":"2","symbolCode":"EURUSD"}]})");
  ASSERT_TRUE(group);
  ASSERT_EQ(group->u_marketAlarmList().size(), 2u);
  EXPECT_EQ(group->u_symbolCode(), "EURUSD");
  group->marketAlarmList = boost::json::parse(R"([{"id":"3","symbolCode":"GBPUSD"}])");
  EXPECT_EQ(group->u_marketAlarmList().size(), 2u);
  EXPECT_EQ(group->u_symbolCode(), "EURUSD");
  auto symbol = group->toSymbolModel();
  EXPECT_EQ(symbol->symbolCode, "EURUSD");
  EXPECT_EQ(symbol->bid.text(), "1.1");
  EXPECT_EQ(symbol->ask.text(), "1.2");
  EXPECT_EQ(symbol->tickSize, "0.00001");
  EXPECT_EQ(symbol->priceScale, 0);
  EXPECT_FALSE(group->u_selectFlag);
}

TEST(AllWarningModel, AGroupWithoutAlertsHasNoSymbol) {
  auto group = foundation::modelFromJsonText<OVMarketsAllWarningModel>(R"({"marketAlarmList":[]})");
  ASSERT_TRUE(group);
  EXPECT_TRUE(group->u_marketAlarmList().empty());
  EXPECT_EQ(group->u_symbolCode(), "");
  EXPECT_EQ(group->toSymbolModel()->symbolCode, "");
}

}  // namespace
