#include "CATEGORY/NSString+WireNumber.h"

#include "Foundation/Decimal.h"

std::optional<std::string> mx_wireNumber(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  const auto point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
  const auto allDigits = [](std::string_view part) {
    return part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (whole.empty() || !allDigits(whole) || !allDigits(fraction)) return std::nullopt;
  if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
  // Leading zeros of the whole part and trailing zeros of the fraction carry no digit.
  const auto firstSignificant = whole.find_first_not_of('0');
  const std::size_t wholeDigits = firstSignificant == std::string_view::npos ? 0 : whole.size() - firstSignificant;
  const auto lastSignificant = fraction.find_last_not_of('0');
  const std::size_t fractionDigits = lastSignificant == std::string_view::npos ? 0 : lastSignificant + 1;
  if (wholeDigits + fractionDigits > std::size_t(foundation::Decimal::kMaxDigits)) return std::nullopt;
  if (foundation::Decimal::parse(text).isNaN()) return std::nullopt;
  return std::string(text);
}
