// The body of the EPAY payee save: what travels always, and what only when the payee has it.
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"

#include <gtest/gtest.h>

TEST(WithdrawalPayeeBody, OptionalFieldsTravelOnlyWhenThePayeeHasThem) {
  OVApplicationWithdrawInfoModel payee;
  payee.gender = "MALE";
  payee.branchName = "";
  const auto plain = OVApplicationWithdrawNetService::drawAccountParms(payee, std::nullopt);
  EXPECT_EQ(plain.at("gender"), "MALE");
  for (const char* key : {"branchName", "branchCode", "verifyCode", "birthdayDate", "issueDate", "expireDate",
                          "middlename", "postcode", "state", "cpf", "accountType", "accountTypeDesc"})
    EXPECT_FALSE(plain.contains(key)) << key;
  payee.state = "SP";
  payee.cpf = "123";
  payee.accountType = "1";
  payee.accountTypeDesc = "Ordinary";
  const auto full = OVApplicationWithdrawNetService::drawAccountParms(payee, std::string("1"));
  for (const char* key : {"state", "cpf", "accountType", "accountTypeDesc", "verifyCode"})
    EXPECT_TRUE(full.contains(key)) << key;
  EXPECT_EQ(full.size(), plain.size() + 5);
}

