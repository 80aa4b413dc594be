#pragma once
// The amount presets of a payment channel: amounts in the channel's currency and, index for
// index, their value in US dollars. Elements arrive as JSON numbers or texts and are kept as the
// texts they were written as. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>
#include <vector>

struct OVApplicationTopupAmountListModel : OVApplicationBaseModel {
  std::vector<std::string> amount;
  std::vector<std::string> amountInUSD;
  std::string currency;
  std::string currencySymbol;  // "$" makes the preset tiles single-line
  bool customAmountDisable = false;  // only presets may be chosen

  // The preset at index as money in the channel's currency ("HK$39,000.00", "IDR 1,500,000");
  // without a currency code, the server's symbol before the grouped amount. Empty past the end.
  std::string presetText(size_t index) const;
};

BOOST_DESCRIBE_STRUCT(OVApplicationTopupAmountListModel, (OVApplicationBaseModel),
                      (amount, amountInUSD, currency, currencySymbol, customAmountDisable))
