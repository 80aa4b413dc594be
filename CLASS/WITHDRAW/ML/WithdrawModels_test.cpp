// The withdrawal models: channel kind, fee rule, lost bonus, payee details and record.
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawFeeInfoModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawPageInfoModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"

#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

TEST(OVApplicationWithdrawFeeInfoModel, FeeIsRatePlusFixedPartNeverBelowTheMinimum) {
  const auto rule = foundation::modelFromJsonText<OVApplicationWithdrawFeeInfoModel>(
      R"({"fee":"1","feeRate":1.5,"freeOfCharge":false,"minFee":"5"})");
  ASSERT_TRUE(rule);
  struct Case { std::optional<std::string> amount; const char* fee; };
  const Case cases[] = {
      {"100", "5"},      // 2.5 is below the minimum: the minimum's own text
      {"1000", "16"},    // exact, unrounded
      {"266.6666", "5"},   // 4.999999
      {"267", "5.005"},
      {"300", "5.5"},
      {"0.01", "5"},
      {"", "--"},
      {"0", "--"},
      {"0.00", "--"},
      {std::nullopt, "--"},
      {"abc", "--"},
  };
  for (const Case& c : cases) EXPECT_EQ(rule->calculateFee(c.amount), c.fee) << c.amount.value_or("(none)");
  EXPECT_EQ(rule->u_feeRate(), "1.5");

  auto free = *rule;
  free.freeOfCharge = true;
  EXPECT_EQ(free.u_feeRate(), "0");
  for (const char* amount : {"100", "1000", "0.01"}) EXPECT_EQ(free.calculateFee(std::string(amount)), "0") << amount;
  EXPECT_EQ(free.calculateFee(std::string("0")), "--");
}

TEST(OVApplicationWithdrawInfoModel, IdFromIdFieldElseIdAndGenderTexts) {
  OVSetLocalizedStringsStandIn({{"WithDraw_Auth_Other_Gender_Meal", "Male"}, {"WithDraw_Auth_Other_Gender_Femal", "Female"}});
  struct Case { const char* json; int64_t id; const char* gender; };
  const Case cases[] = {
      {R"({"id":41,"gender":"MALE","birthdayDate":"1990-02-03"})", 41, "Male"},
      {R"({"idField":42,"id":41,"gender":"FEMALE"})", 42, "Female"},
      {R"({"gender":"male"})", 0, ""},
      {R"({})", 0, ""},
  };
  for (const Case& c : cases) {
    const auto payee = foundation::modelFromJsonText<OVApplicationWithdrawInfoModel>(c.json);
    ASSERT_TRUE(payee) << c.json;
    EXPECT_EQ(payee->idField, c.id) << c.json;
    EXPECT_EQ(payee->u_localizedGenterString(), c.gender) << c.json;
  }
  EXPECT_EQ(foundation::modelFromJsonText<OVApplicationWithdrawInfoModel>(R"({"birthdayDate":"1990-02-03"})")->birthdayDate,
            "1990-02-03");
  OVSetLocalizedStringsStandIn({});
}

TEST(OVApplicationWithdrawChannelModel, KindFollowsTheTypeTextExactly) {
  struct Case { const char* json; uint64_t kind; };
  const Case cases[] = {
      {R"({"type":"EPAY"})", 1}, {R"({"type":"ZOTA"})", 2}, {R"({"type":"epay"})", 0},
      {R"({"type":"zota"})", 0}, {R"({"type":""})", 0},     {R"({})", 0},
  };
  for (const Case& c : cases) {
    const auto channel = foundation::modelFromJsonText<OVApplicationWithdrawChannelModel>(c.json);
    ASSERT_TRUE(channel) << c.json;
    EXPECT_EQ(channel->u_type(), c.kind) << c.json;
  }
  auto channel = *foundation::modelFromJsonText<OVApplicationWithdrawChannelModel>(R"({"id":8,"type":"EPAY"})");
  EXPECT_EQ(channel.id, "8") << "numbers are held as their text";
  channel.type = "ZOTA";
  EXPECT_EQ(channel.u_type(), 2u) << "a reassigned type changes the kind at once";
}

TEST(OVApplicationWithdrawPageInfoModel, LostBonusIsTheProductCappedByTheHeldBackAmount) {
  OVApplicationWithdrawPageInfoModel info;
  info.bonusLossFactor = "0.5";
  info.bonusLossDesc = "Loses {amount} USD now, {amount} in all";
  info.bonusLossClosePositionDesc = "Closing loses {amount}";
  struct Case { const char* amount; const char* risk; const char* lost; };
  const Case cases[] = {
      {"100", "30", "30"},       {"100", "80", "50"},  {"100", "50", "50"},
      {"100.01", "80", "50.005"}, {"0", "30", "0"},   {"100", "30.00", "30.00"},
  };
  for (const Case& c : cases) {
    info.riskAmount = c.risk;
    EXPECT_EQ(info.lossAmount(c.amount), c.lost) << c.amount << " against " << c.risk;
  }
  info.riskAmount = "30";
  EXPECT_EQ(info.handledBonusLossDesc("100"), "Loses 30 USD now, 30 in all") << "every placeholder";
  EXPECT_EQ(info.handledBonusLossClosePositionDescWithAmount("20"), "Closing loses 10");
  info.bonusLossDesc = "No placeholder here";
  EXPECT_EQ(info.handledBonusLossDesc("100"), "No placeholder here");
}

TEST(OVApplicationWithdrawRecordModel, MapsTheDetailAnswer) {
  const auto record = foundation::modelFromJsonText<OVApplicationWithdrawRecordModel>(
      R"({"withdrawNo":"WD1","status":"WAIT","cancelAble":true,"createTime":1765000000000,"id":7,)"
      R"("withdrawMoney":100.5,"failReason":null,"bankName":"Mizuho","cardNo":"******7890"})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->withdrawNo, "WD1");
  EXPECT_TRUE(record->cancelAble);
  EXPECT_EQ(record->id, 7);
  EXPECT_EQ(record->withdrawMoney, "100.5");
  EXPECT_EQ(record->failReason, "");
  EXPECT_DOUBLE_EQ(record->createTime, 1765000000000.0);
  EXPECT_EQ(record->u_bankNameCardNoString(), "Mizuho (7890)");
}
