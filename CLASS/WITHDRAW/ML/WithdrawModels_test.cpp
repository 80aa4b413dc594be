// The withdrawal fee rule and the payee details model.
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawFeeInfoModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"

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
