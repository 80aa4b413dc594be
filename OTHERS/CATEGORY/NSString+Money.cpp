#include "CATEGORY/NSString+Money.h"

#include "CATEGORY/NSString+Grouping.h"
#include "Foundation/Currency.h"
#include "Foundation/Decimal.h"

#include <cctype>

using foundation::Decimal;

namespace {

std::optional<Decimal> moneyAmountRead(std::optional<std::string_view> amount) {
  if (!amount) return std::nullopt;
  const Decimal value = Decimal::parse(*amount);  // blanks before the number are skipped
  if (value.isNaN()) return std::nullopt;
  return value;
}

// The magnitude in the currency's places with grouping, and whether it is below zero once rounded.
std::optional<std::pair<std::string, int>> moneyGrouped(std::optional<std::string_view> amount, std::string_view currency) {
  const auto value = moneyAmountRead(amount);
  if (!value) return std::nullopt;
  const int places = foundation::Currency::fractionDigits(currency);
  const Decimal rounded = value->rounded(places, foundation::RoundingMode::bankers);
  const Decimal magnitude = Decimal::fromParts(false, rounded.mantissa(), rounded.exponent());
  const int sign = rounded.isZero() ? 0 : (rounded.isNegative() ? -1 : 1);
  return std::make_pair(ov_groupedDigits(magnitude.fixedText(places)), sign);
}

std::string moneyUnitPrefix(std::string_view currency) {
  std::string symbol = foundation::Currency::symbol(currency);
  if (symbol.empty()) return symbol;
  // A code, not a sign, stands apart from the digits.
  if (std::isalpha(static_cast<unsigned char>(symbol.back()))) symbol += ' ';
  return symbol;
}

std::string moneyWritten(std::optional<std::string_view> amount, std::string_view currency, std::string_view emptyReplace,
                    bool signPositive) {
  if (currency.empty()) currency = "USD";  // the accounts' currency
  const auto digits = moneyGrouped(amount, currency);
  if (!digits) return std::string(emptyReplace);
  const char* sign = digits->second < 0 ? "-" : (digits->second > 0 && signPositive ? "+" : "");
  return sign + moneyUnitPrefix(currency) + digits->first;
}

}  // namespace

std::string ov_moneyText(std::optional<std::string_view> amount, std::string_view currency, std::string_view emptyReplace) {
  return moneyWritten(amount, currency, emptyReplace, false);
}

std::string ov_profitText(std::optional<std::string_view> amount, std::string_view currency,
                          std::string_view emptyReplace) {
  return moneyWritten(amount, currency, emptyReplace, true);
}

std::string ov_moneyNumberText(std::optional<std::string_view> amount, std::string_view currency,
                               std::string_view emptyReplace) {
  const auto digits = moneyGrouped(amount, currency);
  if (!digits) return std::string(emptyReplace);
  return (digits->second < 0 ? "-" : "") + digits->first;
}

std::string ov_moneyUnitText(std::string_view currency) { return moneyUnitPrefix(currency.empty() ? "USD" : currency); }

std::string ov_moneyRangeText(std::optional<std::string_view> low, std::optional<std::string_view> high,
                              std::string_view currency) {
  // A channel's "0" (or no) maximum means it takes any amount from the minimum up.
  const auto top = moneyAmountRead(high);
  if (!top || top->isZero() || top->isNegative())
    return moneyAmountRead(low) ? "≥ " + ov_moneyText(low, currency) : ov_moneyText(low, currency);
  return ov_moneyText(low, currency) + " – " + ov_moneyText(high, currency);
}

std::string ov_conversionText(std::optional<std::string_view> fromAmount, std::string_view fromCurrency,
                              std::optional<std::string_view> toAmount, std::string_view toCurrency) {
  if (foundation::Currency::normalizedCode(fromCurrency) == foundation::Currency::normalizedCode(toCurrency)) return "";
  return ov_moneyText(fromAmount, fromCurrency) + " = " + ov_moneyText(toAmount, toCurrency);
}
