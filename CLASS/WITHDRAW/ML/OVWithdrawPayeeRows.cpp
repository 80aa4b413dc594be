#include "WITHDRAW/ML/OVWithdrawPayeeRows.h"

#include "CATEGORY/NSString+Mask.h"

#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationRegionModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawAuthInputCellModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"

using R = OVWithdrawPayeeRegion;

OVWithdrawPayeeRegion ov_withdrawPayeeRegion(const std::string& code) {
  if (code == "BR") return R::BR;
  if (code == "AR") return R::AR;
  if (code == "IN") return R::IN;
  if (code == "JP") return R::JP;
  if (code == "AU") return R::AU;
  if (OVApplicationRunInfo::isGBFRGEITEtcCode(code)) return R::European;
  return R::Other;
}

OVWithdrawPayeeRegion ov_currentWithdrawPayeeRegion() {
  const auto region = OVApplicationRunInfo::sharedManager().regionModel();
  return ov_withdrawPayeeRegion(region ? region->code : std::string());
}

std::pair<std::string, bool> ov_withdrawBranchCodeTitle(OVWithdrawPayeeRegion region) {
  switch (region) {
    case R::IN: return {"WithDraw_Auth_Basic_IFSCCode", false};
    case R::European: return {"SWIFT Code", true};
    case R::AU: return {"Withdraw_Auth_BSBCode", false};
    case R::BR: return {"Withdraw_Auth_BranchCode", false};
    default: return {"", false};
  }
}

std::pair<std::string, bool> ov_withdrawAccountNumberTitle(OVWithdrawPayeeRegion region) {
  if (region == R::European) return {"IBAN", true};
  if (region == R::AR) return {"Withdraw_Auth_CBU", false};
  return {"WithDraw_Auth_Basic_BankAccountNo", false};
}

std::vector<std::vector<OVWithdrawAuthRowSpec>> ov_withdrawAuthInputSections(OVWithdrawPayeeRegion region) {
  constexpr int64_t kNumberPad = 4;
  auto row = [](uint64_t type, std::string label, bool enabled = true) {
    return OVWithdrawAuthRowSpec{type, std::move(label), false, 0, enabled};
  };
  std::vector<OVWithdrawAuthRowSpec> basic = {row(OVWithdrawAuthRowTypeIdType, "WithDraw_Auth_Basic_IDType", false),
                                              row(OVWithdrawAuthRowTypeIdNumber, "WithDraw_Auth_Basic_IDNumber", false)};
  if (region == R::BR) basic.push_back(row(OVWithdrawAuthRowTypeCpf, "Withdraw_Auth_CPF"));
  if (region != R::IN) basic.push_back(row(OVWithdrawAuthRowTypeIdDates, ""));
  basic.push_back(row(OVWithdrawAuthRowTypeName, ""));
  // The middle-name title is two texts joined; the form joins them, the key here is the first.
  basic.push_back(row(OVWithdrawAuthRowTypeMiddleName, "WithDraw_Auth_Basic_MiddleName"));
  basic.push_back(row(OVWithdrawAuthRowTypeUserTip, "Withdraw_Auth_Basic_User_Tip", false));
  basic.push_back(row(OVWithdrawAuthRowTypeBankName, "WithDraw_Auth_Basic_BankName", false));
  if (region == R::JP) basic.push_back(row(OVWithdrawAuthRowTypeBranchName, "WithDraw_Auth_Basic_BranchName"));
  if (const auto [title, literal] = ov_withdrawBranchCodeTitle(region); !title.empty())
    basic.push_back({OVWithdrawAuthRowTypeBranchCode, title, literal, 0, true});
  const auto [accountTitle, accountLiteral] = ov_withdrawAccountNumberTitle(region);
  const bool numberPad = region != R::European && region != R::AR;
  basic.push_back({OVWithdrawAuthRowTypeAccountNumber, accountTitle, accountLiteral, numberPad ? kNumberPad : 0, true});
  if (region == R::BR || region == R::AR)
    basic.push_back(row(OVWithdrawAuthRowTypeAccountType, "Withdrawal_Bank_Account_Type_Title", false));
  basic.push_back(row(OVWithdrawAuthRowTypePhone, ""));

  std::vector<OVWithdrawAuthRowSpec> other = {row(OVWithdrawAuthRowTypeEmail, "WithDraw_Auth_Other_Email")};
  if (region == R::AU) other.push_back(row(OVWithdrawAuthRowTypeState, "Withdraw_Auth_State"));
  other.push_back(row(OVWithdrawAuthRowTypeCity, "WithDraw_Auth_Other_LivingCity"));
  other.push_back(row(OVWithdrawAuthRowTypeAddress, "WithDraw_Auth_Other_ContractAddress"));
  if (region == R::AU) other.push_back(row(OVWithdrawAuthRowTypePostcode, "Withdraw_Auth_Postcode"));
  other.push_back(row(OVWithdrawAuthRowTypeBirthday, "WithDraw_Auth_Other_BirthDay", false));
  other.push_back(row(OVWithdrawAuthRowTypeGender, ""));

  return {basic, other, {row(OVWithdrawAuthRowTypeVerifyCode, "")}};
}

std::vector<std::vector<OVWithdrawAuthInfoRow>> ov_withdrawAuthInfoSections(OVWithdrawPayeeRegion region,
                                                                           const OVApplicationWithdrawInfoModel& info) {
  std::vector<OVWithdrawAuthInfoRow> basic = {{"WithDraw_Auth_Basic_IDType", info.idType},
                                              {"WithDraw_Auth_Basic_IDNumber", info.idNumber}};
  if (region == R::BR) basic.emplace_back("Withdraw_Auth_CPF", info.cpf);
  if (region != R::IN) {
    basic.emplace_back("WithDraw_Auth_Basic_IDIssureDate", info.issueDate);
    basic.emplace_back("WithDraw_Auth_Basic_IDExpireDate", info.expireDate);
  }
  basic.emplace_back("WithDraw_Auth_Basic_FirstName", info.firstname);
  basic.emplace_back("WithDraw_Auth_Basic_LastName", info.lastname);
  if (!info.middlename.empty()) basic.emplace_back("WithDraw_Auth_Basic_MiddleName", info.middlename);
  basic.emplace_back("WithDraw_Auth_Basic_BankName", info.cardBank);
  if (region == R::JP) basic.emplace_back("WithDraw_Auth_Basic_BranchName", info.branchName);
  if (const auto title = ov_withdrawBranchCodeTitle(region).first; !title.empty())
    basic.emplace_back(title, info.branchCode);
  // A summary shows the account and phone by their last four; the form is where they are edited.
  basic.emplace_back(ov_withdrawAccountNumberTitle(region).first, ov_maskedToLastFour(info.cardNumber));
  if (region == R::BR || region == R::AR) basic.emplace_back("Withdrawal_Bank_Account_Type_Title", info.accountTypeDesc);
  basic.emplace_back("Input_Phone_Title", ov_maskedToLastFour(info.phone));

  std::vector<OVWithdrawAuthInfoRow> other = {{"WithDraw_Auth_Other_Email", info.email}};
  if (region == R::AU) other.emplace_back("Withdraw_Auth_State", info.state);
  other.emplace_back("WithDraw_Auth_Other_LivingCity", info.city);
  other.emplace_back("WithDraw_Auth_Other_ContractAddress", info.address);
  if (region == R::AU) other.emplace_back("Withdraw_Auth_Postcode", info.postcode);
  other.emplace_back("WithDraw_Auth_Other_BirthDay", info.birthdayDate);
  other.emplace_back("WithDraw_Auth_Other_Gender", info.u_localizedGenterString());
  return {basic, other};
}
