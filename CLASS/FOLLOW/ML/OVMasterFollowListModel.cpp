#include "FOLLOW/ML/OVMasterFollowListModel.h"

#include "CATEGORY/NSString+Decimal.h"
#include "TRADE/ML/OVTradePositionModel.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <cstdlib>

namespace {

constexpr std::int64_t kSubtract = 1, kMultiply = 2, kAdd = 0;

std::string exact(std::int64_t type, std::string_view one, std::string_view two) {
  return mx_decimalWithType(type, one, two).value_or("0");
}

}  // namespace

bool OVMasterFollowListModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  openPrice = mx_decimalNumberString(openPrice);
  currentPrice = mx_decimalNumberString(isBuy() ? bidPrice : askPrice);
  profit = mx_decimalNumberString(profit);
  profitPercent = mx_decimalNumberString(profitPercent);
  u_limitLevelPrice = exact(kMultiply, std::to_string(limitLevel), tickSize);
  calcute();
  return true;
}

void OVMasterFollowListModel::syncAsk(std::string_view ask, std::string_view bid) {
  const std::string_view price = isBuy() ? bid : ask;
  if (price == currentPrice) return;
  currentPrice = price;
  calcute();
}

void OVMasterFollowListModel::syncProfitRateWithAskRate(std::string_view askRate, std::string_view bidRate) {
  askExchangeRate = askRate;
  bidExchangeRate = bidRate;
  calcute();
}

void OVMasterFollowListModel::calcute() {
  u_priceChange = exact(kSubtract, currentPrice, openPrice);
  u_priceCompareResult = OVMarketsUtil::compare(u_priceChange, "0");
  if (openPrice != "0") {
    const auto change = foundation::Decimal::parse(u_priceChange);
    const auto open = foundation::Decimal::parse(openPrice);
    u_priceChangeRate = OVTradePositionChangeRateText({change, open});
  }
  calcutePorfit();
}

void OVMasterFollowListModel::calcutePorfit() {
  if (u_priceChange.empty() || direction.empty() || askExchangeRate.empty()) return;
  std::string change = u_priceChange;
  if (!isBuy()) change = exact(kMultiply, "-1", change);
  const bool losing = std::strtod(change.c_str(), nullptr) < 0;
  const std::string& rate = losing ? askExchangeRate : bidExchangeRate;
  // A gain known only at the ask rate is not worth 0: the server's profit stands.
  if (rate.empty()) return;
  const std::string gross = OVMarketsUtil::profitWithPriceChange(change, volume(), contractSize, rate);
  u_profitWithOutStorage = exact(kSubtract, gross, commission);
  profit = exact(kAdd, u_profitWithOutStorage, storage);
}
