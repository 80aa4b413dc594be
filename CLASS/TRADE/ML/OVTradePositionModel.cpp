#include "TRADE/ML/OVTradePositionModel.h"

#include "CATEGORY/NSString+Decimal.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int64_t kAdd = 0, kSubtract = 1, kMultiply = 2, kDivide = 3;

std::string exact(int64_t type, std::string_view one, std::string_view two) {
  return mx_decimalWithType(type, one, two).value_or("0");
}

// Trailing zeros dropped on the decimal text itself, so a long price keeps every digit; a
// missing or non-number value reads "0".
std::string normalisedPrice(const std::string& text) {
  const foundation::Decimal value = foundation::Decimal::parse(text);
  return value.isNaN() ? "0" : value.plainText();
}

std::string magnitude(std::string_view value) {
  return OVMarketsUtil::compare(value, "0") < 0 ? exact(kMultiply, "-1", value) : std::string(value);
}

}  // namespace

bool OVTradePositionModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  openPrice = normalisedPrice(openPrice);
  currentPrice = normalisedPrice(currentPrice);
  profit = normalisedPrice(profit);
  u_limitLevelPrice = exact(kMultiply, std::to_string(limitLevel), tickSize);
  calcute();
  return true;
}

void OVTradePositionModel::syncAsk(std::string_view ask, std::string_view bid) {
  const std::string_view closing = OVMarketsUtil::sideWithDirection(direction) == 0 ? bid : ask;
  if (closing == currentPrice) return;
  currentPrice = closing;
  calcute();
}

void OVTradePositionModel::syncProfitRateWithAskRate(std::string_view askRate, std::string_view bidRate) {
  profitAskExchangeRate = askRate;
  profitBidExchangeRate = bidRate;
  calcute();
}

void OVTradePositionModel::calcute() {
  u_priceChange = exact(kSubtract, currentPrice, openPrice);
  u_priceCompareResult = OVMarketsUtil::compare(u_priceChange, "0");
  // Without an opening price there is no rate to give; it reads as no change.
  const std::string ratio = mx_decimalWithType(kDivide, u_priceChange, openPrice, 4).value_or("0");
  const float percent = std::strtof(ratio.c_str(), nullptr) * 100.0f;
  char text[64];
  std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(percent));
  u_priceChangeRate = text;
  calcutePorfit();
}

void OVTradePositionModel::calcutePorfit() {
  if (u_priceChange.empty() || direction.empty()) return;
  std::string gain = u_priceChange;  // per unit, in the position's favour
  if (OVMarketsUtil::sideWithDirection(direction) == 1) gain = exact(kMultiply, "-1", gain);
  // The rate for the sign of the gain is the one that must be known; without it the server's
  // profit stands.
  const std::string& rate = OVMarketsUtil::compare(gain, "0") < 0 ? profitAskExchangeRate : profitBidExchangeRate;
  if (rate.empty()) return;
  const std::string gross = OVMarketsUtil::profitWithPriceChange(gain, volume, contractSize, rate);
  u_profitWithOutStorage = exact(kSubtract, gross, commission);
  profit = exact(kAdd, u_profitWithOutStorage, storage);
}

void OVTradePositionModel::syncPosition(const OVTradePositionModel& other) {
  if (other.orderId != orderId) return;
  currentPrice = other.currentPrice;
  profit = other.profit;
  profitAskExchangeRate = other.profitAskExchangeRate;
  profitBidExchangeRate = other.profitBidExchangeRate;
  u_profitWithOutStorage = other.u_profitWithOutStorage;
  u_priceChange = other.u_priceChange;
  u_priceChangeRate = other.u_priceChangeRate;
  u_priceCompareResult = other.u_priceCompareResult;
}

bool OVTradePositionModel::isExceedSLTP() const {
  if (tp.empty() && sl.empty()) return false;
  const std::string moved = magnitude(u_priceChange);
  if (!tp.empty() && OVMarketsUtil::compare(moved, magnitude(exact(kSubtract, currentPrice, tp))) > 0) return true;
  if (!sl.empty()) return OVMarketsUtil::compare(moved, magnitude(exact(kSubtract, currentPrice, sl))) > 0;
  return false;
}
