#include "MARKETS/ML/OVTradePendingModel.h"

#include "CATEGORY/NSString+Decimal.h"
#include "Foundation/Decimal.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

namespace {

// Trailing zeros dropped on the decimal itself, so no digit of a long price is lost; text
// that is not a number, and the empty text, stay as they are.
std::string withoutTrailingZeros(const std::string& price) {
  if (price.empty()) return price;
  const foundation::Decimal value = foundation::Decimal::parse(price);
  return value.isNaN() ? price : value.plainText();
}

}  // namespace

bool OVTradePendingModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  currentPrice = withoutTrailingZeros(currentPrice);
  u_limitLevelPrice = mx_decimalWithType(2, std::to_string(limitLevel), tickSize).value_or("0");
  u_RiseType = 0;
  return true;
}

void OVTradePendingModel::syncAsk(std::string_view ask, std::string_view bid) {
  const std::string_view price = OVMarketsUtil::sideWithDirection(direction) != 0 ? bid : ask;
  if (price == currentPrice) return;
  switch (OVMarketsUtil::compare(price, currentPrice)) {
    case -1: u_RiseType = 2; break;
    case 1: u_RiseType = 1; break;
    default: u_RiseType = 0; break;
  }
  currentPrice = price;
}

void OVTradePendingModel::syncProfitRateWithAskRate(std::string_view askRate, std::string_view bidRate) {
  profitAskExchangeRate = askRate;
  profitBidExchangeRate = bidRate;
}
