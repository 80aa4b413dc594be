#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"

#include "CATEGORY/NSString+Decimal.h"

bool OVMarketsSymbolInfoModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  u_limitLevelPrice = mx_decimalWithType(2, std::to_string(limitLevel), tickSize).value_or("0");
  return true;
}

void OVMarketsSymbolInfoModel::syncProfitRateWithAskRate(std::string_view askRate, std::string_view bidRate) {
  profitAskExchangeRate = askRate;
  profitBidExchangeRate = bidRate;
}

std::vector<std::string> OVMarketsSymbolInfoModel::volumeIntervalValues() const {
  std::vector<std::string> values;
  std::string_view rest = volumeInterval;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    if (!piece.empty()) values.emplace_back(piece);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return values;
}
