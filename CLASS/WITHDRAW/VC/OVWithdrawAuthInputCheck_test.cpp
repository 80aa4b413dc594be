#include "WITHDRAW/VC/OVWithdrawAuthInputCheck.h"

#include "WITHDRAW/ML/OVApplicationWithdrawAuthInputCellModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using R = OVWithdrawPayeeRegion;
using M = OVWithdrawAuthMark;
using F = OVWithdrawAuthCheckFailure;

// Details that pass in every region.
OVApplicationWithdrawInfoModel complete() {
  OVApplicationWithdrawInfoModel info;
  info.cpf = "12345678909";
  info.firstname = "Ana Maria";
  info.lastname = "Silva";
  info.issueDate = "2020-01-01";
  info.expireDate = "2030-01-01";
  info.cardBank = "Banco do Brasil";
  info.cardNumber = "0012345";
  info.phone = "55-11987654321";
  info.branchName = "Shinjuku 2";
  info.branchCode = "0001";
  info.accountType = "CHECKING";
  info.email = "ana@example.com";
  info.city = "Sao Paulo";
  info.address = "Rua A, 12 (fundos) #3";
  info.birthdayDate = "1990-05-06";
  info.state = "NSW";
  info.postcode = "2000";
  info.gender = "FEMALE";
  return info;
}

TEST(OVWithdrawAuthInputCheck, FirstFailingStepMarksItsRow) {
  struct Case {
    const char* what;
    R region;
    std::function<void(OVApplicationWithdrawInfoModel&)> change;
    std::optional<std::string> code;
    std::optional<F> failure;
  };
  const std::string code = "1234";
  const std::vector<Case> cases = {
      {"all filled", R::BR, [](auto&) {}, code, std::nullopt},
      {"BR without CPF", R::BR, [](auto& i) { i.cpf.clear(); }, code, F{OVWithdrawAuthRowTypeCpf, M::Field}},
      {"CPF only asked in BR", R::Other, [](auto& i) { i.cpf.clear(); }, code, std::nullopt},
      {"empty first name", R::Other, [](auto& i) { i.firstname.clear(); }, code, F{OVWithdrawAuthRowTypeName, M::FirstName}},
      {"empty last name", R::Other, [](auto& i) { i.lastname.clear(); }, code, F{OVWithdrawAuthRowTypeName, M::LastName}},
      {"Jean-Luc", R::Other, [](auto& i) { i.firstname = "Jean-Luc"; }, code,
       F{OVWithdrawAuthRowTypeName, M::FirstName, false, true}},
      {"last name with a digit", R::Other, [](auto& i) { i.lastname = "Silva2"; }, code,
       F{OVWithdrawAuthRowTypeName, M::LastName, false, true}},
      {"middle name with a digit", R::Other, [](auto& i) { i.middlename = "J4"; }, code,
       F{OVWithdrawAuthRowTypeMiddleName, M::Field, true}},
      {"empty middle name", R::Other, [](auto& i) { i.middlename.clear(); }, code, std::nullopt},
      {"no issue date", R::Other, [](auto& i) { i.issueDate.clear(); }, code, F{OVWithdrawAuthRowTypeIdDates, M::IssueDate}},
      {"no expiry date", R::Other, [](auto& i) { i.expireDate.clear(); }, code, F{OVWithdrawAuthRowTypeIdDates, M::ExpireDate}},
      {"IN without dates", R::IN, [](auto& i) { i.issueDate.clear(), i.expireDate.clear(); }, code, std::nullopt},
      {"no bank", R::Other, [](auto& i) { i.cardBank.clear(); }, code, F{OVWithdrawAuthRowTypeBankName, M::Field}},
      {"no account", R::Other, [](auto& i) { i.cardNumber.clear(); }, code, F{OVWithdrawAuthRowTypeAccountNumber, M::Field}},
      {"86-", R::Other, [](auto& i) { i.phone = "86-"; }, code, F{OVWithdrawAuthRowTypePhone, M::Phone}},
      {"no phone", R::Other, [](auto& i) { i.phone.clear(); }, code, F{OVWithdrawAuthRowTypePhone, M::Phone}},
      {"JP branch name with a dash", R::JP, [](auto& i) { i.branchName = "Shin-juku"; }, code,
       F{OVWithdrawAuthRowTypeBranchName, M::Field, true}},
      {"JP without branch name", R::JP, [](auto& i) { i.branchName.clear(); }, code,
       F{OVWithdrawAuthRowTypeBranchName, M::Field, true}},
      {"BR branch code before account type", R::BR, [](auto& i) { i.branchCode.clear(), i.accountType.clear(); }, code,
       F{OVWithdrawAuthRowTypeBranchCode, M::Field}},
      {"BR account type", R::BR, [](auto& i) { i.accountType.clear(); }, code, F{OVWithdrawAuthRowTypeAccountType, M::Field}},
      {"AR has no branch code", R::AR, [](auto& i) { i.branchCode.clear(); }, code, std::nullopt},
      {"DE branch code", R::European, [](auto& i) { i.branchCode.clear(); }, code, F{OVWithdrawAuthRowTypeBranchCode, M::Field}},
      {"no e-mail", R::Other, [](auto& i) { i.email.clear(); }, code, F{OVWithdrawAuthRowTypeEmail, M::Field}},
      {"São Paulo", R::Other, [](auto& i) { i.city = "São Paulo"; }, code, F{OVWithdrawAuthRowTypeCity, M::Field, true}},
      {"address with an accent", R::Other, [](auto& i) { i.address = "Praça 1"; }, code,
       F{OVWithdrawAuthRowTypeAddress, M::Field, true}},
      {"no birthday", R::Other, [](auto& i) { i.birthdayDate.clear(); }, code, F{OVWithdrawAuthRowTypeBirthday, M::Field}},
      {"AU state", R::AU, [](auto& i) { i.state.clear(); }, code, F{OVWithdrawAuthRowTypeState, M::Field}},
      {"AU postcode", R::AU, [](auto& i) { i.postcode.clear(); }, code, F{OVWithdrawAuthRowTypePostcode, M::Field}},
      {"empty gender before the code", R::Other, [](auto& i) { i.gender.clear(); }, std::string("12"),
       F{OVWithdrawAuthRowTypeGender, M::Gender}},
      {"code row never shown", R::Other, [](auto&) {}, std::nullopt, F{OVWithdrawAuthRowTypeVerifyCode, M::Code}},
      {"3-character code", R::Other, [](auto&) {}, std::string("123"), F{OVWithdrawAuthRowTypeVerifyCode, M::Code}},
      {"5-character code", R::Other, [](auto&) {}, std::string("12345"), F{OVWithdrawAuthRowTypeVerifyCode, M::Code}},
  };
  for (const auto& c : cases) {
    auto info = complete();
    c.change(info);
    EXPECT_EQ(ov_firstFailingWithdrawAuthCheck(info, c.region, c.code), c.failure) << c.what;
  }
}

}  // namespace
