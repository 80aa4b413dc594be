#include "TRADE/ML/OVTradePositionModel.h"

#include "CATEGORY/NSString+Decimal.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <charconv>
#include <initializer_list>
#include <cstdlib>
#include <optional>

using foundation::Decimal;

namespace {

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

// True when multiplying these in any order rounds nowhere: the mantissas' bits add up to at most
// 126 and each exponent lies within +-32, so no partial product leaves 38 digits or the exponent range.
bool noStepRounds(std::initializer_list<const Decimal*> factors) {
  int bits = 0;
  for (const Decimal* d : factors) {
    if (d->isNaN() || d->exponent() < -32 || d->exponent() > 31) return false;
    const Decimal::Mantissa m = d->mantissa();
    const auto high = static_cast<uint64_t>(m >> 64), low = static_cast<uint64_t>(m);
    bits += high ? 128 - __builtin_clzll(high) : (low ? 64 - __builtin_clzll(low) : 0);
  }
  return bits <= 126;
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
std::string OVTradePositionChangeRateText(const OVTradePositionChange& change) {
  const Decimal ratio =
      Decimal::divide(change.change, change.open, {foundation::RoundingMode::plain, 4}).value_or(Decimal());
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
  u_priceChange.setSource(change);
  u_priceCompareResult = Decimal::compare(zeroIfNaN(change), Decimal());
  u_priceChangeRate.setSource({change, open});
  calcutePorfit();
}

void OVTradePositionModel::calcutePorfit() {
  if (u_priceChange.empty() || direction.empty()) return;
  const Decimal* change = u_priceChange.source();
  // Per unit, in the position's favour.
  Decimal gain = change ? *change : operand(changeValue_, u_priceChange.text());
  if (OVMarketsUtil::sideWithDirection(direction) == 1) gain = gain.negated();
  // The rate for the sign of the gain is the one that must be known; without it the server's
  // profit stands.
  const bool losing = Decimal::compare(zeroIfNaN(gain), Decimal()) < 0;
  const std::string& rate = losing ? profitAskExchangeRate : profitBidExchangeRate;
  if (rate.empty()) return;
  const Decimal gross = grossProfit(gain, operand(volumeValue_, volume), operand(contractSizeValue_, contractSize),
                                    operand(losing ? askRateValue_ : bidRateValue_, rate));
  const Decimal withoutStorage = Decimal::subtract(gross, operand(commissionValue_, commission));
  u_profitWithOutStorage.setSource(withoutStorage);
  profit.setSource(Decimal::add(withoutStorage, operand(storageValue_, storage)));
}

// gain x lots x size x rate, multiplied in that order. Exact products do not depend on the order, so
// while no step can round (the four mantissas' product below 2^126 < 10^38, every exponent sum in
// range) one multiply by the kept product of the last three gives the very same value.
Decimal OVTradePositionModel::grossProfit(const Decimal& gain, const Decimal& lots, const Decimal& size,
                                          const Decimal& rate) {
  ProfitFactor& factor = profitFactor_;
  if (!factor.known || Decimal::compare(factor.lots, lots) != 0 || Decimal::compare(factor.size, size) != 0 ||
      Decimal::compare(factor.rate, rate) != 0) {
    factor = {lots, size, rate, Decimal::multiply(Decimal::multiply(lots, size), rate), true};
  }
  if (noStepRounds({&gain, &lots, &size, &rate})) return Decimal::multiply(gain, factor.product);
  return Decimal::multiply(Decimal::multiply(Decimal::multiply(gain, lots), size), rate);
}

const Decimal& OVTradePositionModel::profitValue() const {
  if (const Decimal* computed = profit.source()) return *computed;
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
