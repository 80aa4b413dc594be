#include "WITHDRAW/ML/OVApplicationWithdrawPageInfoModel.h"

#include "CATEGORY/NSString+Decimal.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

namespace {

std::string replacingAmount(std::string text, const std::string& amount) {
  static constexpr std::string_view kPlaceholder = "{amount}";
  for (size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + amount.size()))
    text.replace(at, kPlaceholder.size(), amount);
  return text;
}

}  // namespace

std::string OVApplicationWithdrawPageInfoModel::lossAmount(std::string_view amount) const {
  const std::string product = mx_decimalWithType(2, amount, bonusLossFactor).value_or("0");
  return OVMarketsUtil::compare(product, riskAmount) < 0 ? product : riskAmount;
}

std::string OVApplicationWithdrawPageInfoModel::handledBonusLossDesc(std::string_view amount) const {
  return replacingAmount(bonusLossDesc, lossAmount(amount));
}

std::string OVApplicationWithdrawPageInfoModel::handledBonusLossClosePositionDescWithAmount(
    std::string_view amount) const {
  return replacingAmount(bonusLossClosePositionDesc, lossAmount(amount));
}
