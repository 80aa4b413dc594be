#include "TOPUP/ML/OVApplicationTopupAmountListModel.h"

#include "CATEGORY/NSString+Money.h"

std::string OVApplicationTopupAmountListModel::presetText(size_t index) const {
  if (index >= amount.size()) return "";
  const std::string& local = amount[index];
  if (!currency.empty()) return ov_moneyText(local, currency, local);
  return currencySymbol + ov_moneyNumberText(local, "USD", local);
}
