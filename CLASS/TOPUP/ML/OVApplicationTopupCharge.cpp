#include "TOPUP/ML/OVApplicationTopupCharge.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+Percent.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <algorithm>

OVApplicationTopupCharge OVApplicationTopupCharge::of(std::string_view amount, std::string_view commission,
                                                      std::string_view rate, int64_t digits) {
  OVApplicationTopupCharge charge;
  // The product itself stays unrounded; only the fee is rounded.
  const std::string product = mx_decimalWithType(2, amount, commission).value_or("0");
  charge.fee = mx_decimalWithType(3, product, "100.0", 2).value_or("0.00");
  charge.total = mx_decimalWithType(0, amount, charge.fee, 2).value_or("0.00");
  charge.converted = mx_decimalWithType(2, charge.total, rate, std::clamp<int64_t>(digits, 0, 18)).value_or("0");
  return charge;
}

std::string OVApplicationTopupCharge::feeLine(std::string_view commission, std::string_view fee) {
  if (OVMarketsUtil::compare(commission, "0") <= 0) return "";
  return OVLocalizedString("Remit_Fee") + " (" + ov_percentText(commission) + "): " + ov_moneyText(fee) + "\n";
}
