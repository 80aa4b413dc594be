#include "TRADE/ML/OVTradePositionModel.h"

#include "CATEGORY/NSString+Decimal.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <charconv>
#include <cstdlib>
#include <optional>

using foundation::Decimal;

namespace {

const Decimal kMinusOne = Decimal::parse("-1");

// The comparisons of the text arithmetic read a non-number as 0.
Decimal zeroIfNaN(const Decimal& value) { return value.isNaN() ? Decimal() : value; }

// The ratio in ten-thousandths when it has at most four places and a float holds it exactly.
std::optional<int32_t> tenThousandths(const Decimal& ratio) {
  if (ratio.isNaN()) return std::nullopt;
  const int shift = ratio.exponent() + 4;
  if (shift < 0 || shift > 7) return std::nullopt;
  Decimal::Mantissa k = ratio.mantissa();
  for (int i = 0; i < shift; ++i) k *= 10;
  if (k > (Decimal::Mantissa(1) << 24)) return std::nullopt;
  const auto magnitude = static_cast<int32_t>(k);
  return ratio.isNegative() ? -magnitude : magnitude;
}

constexpr int64_t kSubtract = 1, kMultiply = 2;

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

// The ratio is read as strtof reads its four-place text, the float nearest to it; for k
// ten-thousandths that is the float division of k by 10000, both correctly rounded.
std::string OVTradePositionChangeRateText(const Decimal& ratio) {
  const auto k = tenThousandths(ratio);
  const float value = k ? static_cast<float>(*k) / 10000.0f : std::strtof(ratio.fixedText(4).c_str(), nullptr);
  const float percent = value * 100.0f;
  char text[64];
  // Fixed with a precision prints as printf's "%.2f" does, without its format parsing.
  auto [end, ec] = std::to_chars(text, text + sizeof text - 1, static_cast<double>(percent), std::chars_format::fixed, 2);
  if (ec != std::errc()) return "0.00%";
  *end++ = '%';
  return std::string(text, end);
}

bool OVTradePositionModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  openPrice = normalisedPrice(openPrice);
  currentPrice = normalisedPrice(currentPrice);
  profit = normalisedPrice(profit.text());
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

void OVTradePositionModel::syncAsk(const OVLatestMarketModel& quote) {
  const bool buy = OVMarketsUtil::sideWithDirection(direction) == 0;
  const std::string& closing = buy ? quote.b : quote.a;
  if (closing == currentPrice) return;
  currentPrice = closing;
  const Decimal& value = buy ? quote.bidValue() : quote.askValue();
  currentPriceValue_.remember(currentPrice, value);
  calcute(value);
}

void OVTradePositionModel::syncProfitRateWithAskRate(std::string_view askRate, std::string_view bidRate) {
  profitAskExchangeRate = askRate;
  profitBidExchangeRate = bidRate;
  calcute();
}

const Decimal& OVTradePositionModel::operand(foundation::DecimalTextCache& cache, const std::string& text) const {
  return cache.valueOf(text, &mx_decimalOperand);
}

void OVTradePositionModel::calcute() { calcute(operand(currentPriceValue_, currentPrice)); }

// The text arithmetic's steps on values read once: every intermediate text is exact, so reading it
// back gives the value it was printed from.
void OVTradePositionModel::calcute(const Decimal& current) {
  const Decimal& open = operand(openPriceValue_, openPrice);
  const Decimal change = Decimal::subtract(current, open);
  u_priceChange.setNumber(change);
  u_priceCompareResult = Decimal::compare(zeroIfNaN(change), Decimal());
  // Without an opening price there is no rate to give; it reads as no change.
  const std::optional<Decimal> ratio = Decimal::divide(change, open, {foundation::RoundingMode::plain, 4});
  u_priceChangeRate.setNumber(ratio.value_or(Decimal()));
  calcutePorfit();
}

void OVTradePositionModel::calcutePorfit() {
  if (u_priceChange.empty() || direction.empty()) return;
  const Decimal* change = u_priceChange.number();
  // Per unit, in the position's favour.
  Decimal gain = change ? *change : operand(changeValue_, u_priceChange.text());
  if (OVMarketsUtil::sideWithDirection(direction) == 1) gain = Decimal::multiply(kMinusOne, gain);
  // The rate for the sign of the gain is the one that must be known; without it the server's
  // profit stands.
  const bool losing = Decimal::compare(zeroIfNaN(gain), Decimal()) < 0;
  const std::string& rate = losing ? profitAskExchangeRate : profitBidExchangeRate;
  if (rate.empty()) return;
  Decimal gross = Decimal::multiply(gain, operand(volumeValue_, volume));
  gross = Decimal::multiply(gross, operand(contractSizeValue_, contractSize));
  gross = Decimal::multiply(gross, operand(losing ? askRateValue_ : bidRateValue_, rate));
  const Decimal withoutStorage = Decimal::subtract(gross, operand(commissionValue_, commission));
  u_profitWithOutStorage.setNumber(withoutStorage);
  profit.setNumber(Decimal::add(withoutStorage, operand(storageValue_, storage)));
}

const Decimal& OVTradePositionModel::profitValue() const {
  if (const Decimal* computed = profit.number()) return *computed;
  return profitValue_.valueOf(profit.text(), [](std::string_view text) { return text.empty() ? Decimal() : Decimal::parse(text); });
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
  const std::string moved = magnitude(u_priceChange.text());
  if (!tp.empty() && OVMarketsUtil::compare(moved, magnitude(exact(kSubtract, currentPrice, tp))) > 0) return true;
  if (!sl.empty()) return OVMarketsUtil::compare(moved, magnitude(exact(kSubtract, currentPrice, sl))) > 0;
  return false;
}
