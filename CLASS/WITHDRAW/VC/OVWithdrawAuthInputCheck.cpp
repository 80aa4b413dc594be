#include "WITHDRAW/VC/OVWithdrawAuthInputCheck.h"

#include "CATEGORY/NSString+Common.h"
#include "WITHDRAW/ML/OVApplicationWithdrawAuthInputCellModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"

namespace {

using R = OVWithdrawPayeeRegion;
using M = OVWithdrawAuthMark;
using Failure = OVWithdrawAuthCheckFailure;

constexpr int64_t kLettersAndBlanks = 3;
constexpr int64_t kLettersDigitsAndBlanks = 4;
constexpr int64_t kPrintableAscii = 5;

}  // namespace

std::optional<Failure> ov_firstFailingWithdrawAuthCheck(const OVApplicationWithdrawInfoModel& info,
                                                        OVWithdrawPayeeRegion region,
                                                        const std::optional<std::string>& code) {
  const auto field = [](uint64_t row, bool redTip = false) { return Failure{row, M::Field, redTip, false}; };
  if (region == R::BR && info.cpf.empty()) return field(OVWithdrawAuthRowTypeCpf);
  if (info.firstname.empty()) return Failure{OVWithdrawAuthRowTypeName, M::FirstName};
  if (info.lastname.empty()) return Failure{OVWithdrawAuthRowTypeName, M::LastName};
  if (!isValidString(info.firstname, kLettersAndBlanks)) return Failure{OVWithdrawAuthRowTypeName, M::FirstName, false, true};
  if (!isValidString(info.lastname, kLettersAndBlanks)) return Failure{OVWithdrawAuthRowTypeName, M::LastName, false, true};
  if (!info.middlename.empty() && !isValidString(info.middlename, kLettersAndBlanks))
    return field(OVWithdrawAuthRowTypeMiddleName, true);
  if (region != R::IN) {
    if (info.issueDate.empty()) return Failure{OVWithdrawAuthRowTypeIdDates, M::IssueDate};
    if (info.expireDate.empty()) return Failure{OVWithdrawAuthRowTypeIdDates, M::ExpireDate};
  }
  if (info.cardBank.empty()) return field(OVWithdrawAuthRowTypeBankName);
  if (info.cardNumber.empty()) return field(OVWithdrawAuthRowTypeAccountNumber);
  // A calling code without a number ends with the "-" between them.
  if (info.phone.empty() || info.phone.back() == '-') return Failure{OVWithdrawAuthRowTypePhone, M::Phone};
  if (region == R::JP && (info.branchName.empty() || !isValidString(info.branchName, kLettersDigitsAndBlanks)))
    return field(OVWithdrawAuthRowTypeBranchName, true);
  if ((region == R::IN || region == R::European || region == R::AU || region == R::BR) && info.branchCode.empty())
    return field(OVWithdrawAuthRowTypeBranchCode);
  if ((region == R::BR || region == R::AR) && info.accountType.empty()) return field(OVWithdrawAuthRowTypeAccountType);
  if (info.email.empty()) return field(OVWithdrawAuthRowTypeEmail);
  if (info.city.empty() || !isValidString(info.city, kPrintableAscii)) return field(OVWithdrawAuthRowTypeCity, true);
  if (info.address.empty() || !isValidString(info.address, kPrintableAscii)) return field(OVWithdrawAuthRowTypeAddress, true);
  if (info.birthdayDate.empty()) return field(OVWithdrawAuthRowTypeBirthday);
  if (region == R::AU && info.state.empty()) return field(OVWithdrawAuthRowTypeState);
  if (region == R::AU && info.postcode.empty()) return field(OVWithdrawAuthRowTypePostcode);
  // No gender is chosen for the user: the one sent is always theirs.
  if (info.gender != "MALE" && info.gender != "FEMALE") return Failure{OVWithdrawAuthRowTypeGender, M::Gender};
  if (!code || code->size() != 4) return Failure{OVWithdrawAuthRowTypeVerifyCode, M::Code};
  return std::nullopt;
}
