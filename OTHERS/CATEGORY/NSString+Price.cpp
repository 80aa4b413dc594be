#include "CATEGORY/NSString+Price.h"

#include "CATEGORY/NSString+WireNumber.h"
#include "Foundation/Decimal.h"

#include <algorithm>
#include <cctype>

using foundation::Decimal;

namespace {

std::optional<Decimal> priceRounded(std::optional<std::string_view> text, int64_t digits) {
  if (!text) return std::nullopt;
  const Decimal value = Decimal::parse(*text);  // blanks before the number are skipped
  if (value.isNaN()) return std::nullopt;
  if (digits < 0) return value;
  return value.rounded(static_cast<int>(std::clamp<int64_t>(digits, 0, 12)), foundation::RoundingMode::plain);
}

std::string priceFixed(const Decimal& value, int64_t digits) {
  if (digits < 0) return value.isZero() ? "0" : value.plainText();
  const int places = static_cast<int>(std::clamp<int64_t>(digits, 0, 12));
  if (value.isZero()) return Decimal().fixedText(places);  // never "-0.00"
  return value.fixedText(places);
}

std::string priceTrimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

std::string ov_priceText(std::optional<std::string_view> price, int64_t digits) {
  const auto value = priceRounded(price, digits);
  if (!value) return "--";
  // Without the symbol's digits the server's own text is the best guess at them.
  if (digits < 0 && !value->isZero()) return priceTrimmed(*price);
  return priceFixed(*value, digits);
}

std::string ov_priceChangeText(std::optional<std::string_view> change, int64_t digits) {
  const auto value = priceRounded(change, digits);
  if (!value) return "--";
  if (value->isZero()) return priceFixed(Decimal(), digits);
  std::string text = digits < 0 ? priceTrimmed(*change) : priceFixed(*value, digits);
  if (!value->isNegative() && text.front() != '+') text.insert(0, "+");
  return text;
}

bool ov_isReceivedPrice(std::string_view price) {
  const std::string text = priceTrimmed(price);
  if (!mx_wireNumber(text)) return false;
  const Decimal value = Decimal::parse(text);
  return !value.isZero() && !value.isNegative();
}

std::string ov_receivedPriceText(std::string_view price) {
  std::string text = priceTrimmed(price);
  if (text.empty() || ov_isReceivedPrice(text)) return text;
  return "--";
}
