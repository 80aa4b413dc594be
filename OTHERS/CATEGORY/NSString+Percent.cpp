#include "CATEGORY/NSString+Percent.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Price.h"

#include <cmath>

namespace {

std::string percentWritten(std::optional<std::string_view> percent, bool signedChange) {
  // A trailing "%" in the server's text is the unit, not part of the number.
  if (percent && !percent->empty() && percent->back() == '%') percent = percent->substr(0, percent->size() - 1);
  const std::string digits = signedChange ? ov_priceChangeText(percent, 2) : ov_priceText(percent, 2);
  return digits == "--" ? digits : digits + "%";
}

std::optional<std::string> percentHundredfold(std::optional<std::string_view> ratio) {
  if (!ratio || ratio->empty()) return std::nullopt;
  return mx_decimalWithType(2, ratio, std::string_view("100"));
}

std::optional<std::string> percentFromDouble(double percent) {
  if (!std::isfinite(percent)) return std::nullopt;
  return mx_decimalNumberWithDouble(percent);
}

}  // namespace

std::string ov_percentText(std::optional<std::string_view> percent) { return percentWritten(percent, false); }
std::string ov_percentChangeText(std::optional<std::string_view> percent) { return percentWritten(percent, true); }
std::string ov_percentText(double percent) {
  const auto text = percentFromDouble(percent);
  return percentWritten(text ? std::optional<std::string_view>(*text) : std::nullopt, false);
}
std::string ov_percentChangeText(double percent) {
  const auto text = percentFromDouble(percent);
  return percentWritten(text ? std::optional<std::string_view>(*text) : std::nullopt, true);
}
std::string ov_percentTextFromRatio(std::optional<std::string_view> ratio) {
  const auto text = percentHundredfold(ratio);
  return percentWritten(text ? std::optional<std::string_view>(*text) : std::nullopt, false);
}
std::string ov_percentChangeTextFromRatio(std::optional<std::string_view> ratio) {
  const auto text = percentHundredfold(ratio);
  return percentWritten(text ? std::optional<std::string_view>(*text) : std::nullopt, true);
}
