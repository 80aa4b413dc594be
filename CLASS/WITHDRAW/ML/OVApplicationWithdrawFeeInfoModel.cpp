#include "WITHDRAW/ML/OVApplicationWithdrawFeeInfoModel.h"

#include "CATEGORY/NSString+Decimal.h"

#include <cstdlib>

std::string OVApplicationWithdrawFeeInfoModel::u_feeRate() const { return freeOfCharge ? "0" : feeRate; }

std::string OVApplicationWithdrawFeeInfoModel::u_fixedFee() const { return freeOfCharge ? "0" : fee; }

std::string OVApplicationWithdrawFeeInfoModel::calculateFee(std::optional<std::string_view> amount) const {
  const foundation::Decimal value = mx_decimalOperand(amount.value_or(""));
  if (!amount || amount->empty() || value.isNaN() || value.isZero()) return "--";
  if (freeOfCharge) return "0";
  const std::string part = mx_decimalWithType(2, feeRate, "0.01").value_or("0");
  const std::string scaled = mx_decimalWithType(2, part, amount).value_or("0");
  const std::string total = mx_decimalWithType(0, scaled, fee).value_or("0");
  // A total equal to the minimum answers the minimum's own text.
  return std::strtod(total.c_str(), nullptr) > std::strtod(minFee.c_str(), nullptr) ? total : minFee;
}
