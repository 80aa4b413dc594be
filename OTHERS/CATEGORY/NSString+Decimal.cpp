#include "CATEGORY/NSString+Decimal.h"

#include "Foundation/DecimalPatternFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

using foundation::Decimal;
using foundation::DecimalRounding;
using foundation::RoundingMode;

namespace {

// Server texts arrive as "", "null", "(null)" or "<null>" where a value is missing.
std::string_view normalised(std::optional<std::string_view> operand) {
  if (!operand || operand->empty() || operand->find("null") != std::string_view::npos) return "0";
  return *operand;
}

RoundingMode modeOf(uint64_t mode) {
  return mode <= 3 ? static_cast<RoundingMode>(mode) : RoundingMode::plain;
}

// Rounding takes a 16-bit scale; the decimal type holds it further to its own range.
int scaleOf(int64_t scale) { return static_cast<int>(std::clamp<int64_t>(scale, INT16_MIN, INT16_MAX)); }

// None for an unknown type or a zero divisor.
std::optional<Decimal> calculate(int64_t type, std::optional<std::string_view> one,
                                 std::optional<std::string_view> two, const DecimalRounding& rounding) {
  Decimal a = Decimal::parse(normalised(one));
  Decimal b = Decimal::parse(normalised(two));
  switch (type) {
    case 0: return Decimal::add(a, b, rounding);
    case 1: return Decimal::subtract(a, b, rounding);
    case 2: return Decimal::multiply(a, b, rounding);
    case 3: return Decimal::divide(a, b, rounding);
    default: return std::nullopt;
  }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The double at the start of `text`, read the way a text's double value is: blanks
// skipped, then [+-]digits[.digits][(e|E)[+-]digits]; 0 when no number starts there.
double leadingDouble(std::string_view text) {
  size_t i = text.find_first_not_of(" \t\n\r\f\v");
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  size_t start = i;
  int wholeDigits = 0;   // significant digits before the point
  int zerosAfterPoint = 0;  // zeros right after the point when there are none
  for (; i < text.size() && isDigit(text[i]); ++i)
    if (wholeDigits > 0 || text[i] != '0') ++wholeDigits;
  if (i < text.size() && text[i] == '.') {
    bool leading = wholeDigits == 0;
    for (++i; i < text.size() && isDigit(text[i]); ++i) {
      if (leading && text[i] == '0') ++zerosAfterPoint;
      else leading = false;
    }
  }
  // The power of ten of the leading digit, to tell an overflow from an underflow.
  int order = wholeDigits > 0 ? wholeDigits - 1 : -(zerosAfterPoint + 1);
  if (i == start || (i == start + 1 && text[start] == '.')) return 0;
  size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
    if (j < text.size() && isDigit(text[j])) {
      long exponent = 0;
      for (; j < text.size() && isDigit(text[j]); ++j) exponent = std::min(exponent * 10 + (text[j] - '0'), 100000L);
      order += static_cast<int>(expNegative ? -exponent : exponent);
      end = j;
    }
  }
  double value = 0;
  if (std::from_chars(text.data() + start, text.data() + end, value).ec == std::errc::result_out_of_range) value = order > 0 ? HUGE_VAL : 0.0;
  return negative ? -value : value;
}

}  // namespace

Decimal mx_decimalOperand(std::string_view text) { return Decimal::parse(normalised(text)); }

std::optional<std::string> mx_decimalWithType(int64_t type, std::optional<std::string_view> onePrice,
                                              std::optional<std::string_view> twoPrice) {
  std::optional<Decimal> result = calculate(type, onePrice, twoPrice, {});
  if (!result) return std::nullopt;
  return result->plainText();
}

std::optional<std::string> mx_decimalWithType(int64_t type, std::optional<std::string_view> onePrice,
                                              std::optional<std::string_view> twoPrice, int64_t scale) {
  return mx_decimalWithType(type, onePrice, twoPrice, scale, 0, std::nullopt);
}

std::optional<std::string> mx_decimalWithType(int64_t type, std::optional<std::string_view> onePrice,
                                              std::optional<std::string_view> twoPrice, int64_t scale,
                                              uint64_t mode, std::optional<std::string_view> positiveFormat) {
  int places = scaleOf(scale);
  RoundingMode rounding = modeOf(mode);
  std::optional<Decimal> result = calculate(type, onePrice, twoPrice, {rounding, places});
  if (!result) return std::nullopt;
  if (positiveFormat && !positiveFormat->empty() && !result->isNaN() && !result->isNegative()) {
    if (auto text = foundation::formatDecimalWithPattern(*result, *positiveFormat, rounding)) return text;
  }
  return result->fixedText(places);
}

std::string mx_decimalNumberWithDouble(double value) {
  char buf[400];  // the largest double has 309 integer digits
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
  if (ec != std::errc()) return Decimal::notANumber().plainText();
  return Decimal::parse(std::string_view(buf, static_cast<size_t>(end - buf))).plainText();
}

std::string mx_decimalNumberWithNSNumber(const Decimal& number) {
  return mx_decimalNumberWithDouble(number.doubleValue());
}

std::string mx_decimalNumberString(std::optional<std::string_view> text) {
  return mx_decimalNumberWithDouble(text ? leadingDouble(*text) : 0.0);
}

std::optional<std::string> mx_positiveNumberFormat(std::string_view number, std::optional<std::string_view> prefix) {
  if (!prefix) return std::nullopt;
  Decimal value = Decimal::parse(number);
  // "-0" is zero in value but already carries a sign: "+-0" would be wrong.
  size_t first = number.find_first_not_of(" \t\n\r\f\v");
  bool signedNegative = first != std::string_view::npos && number[first] == '-';
  if (value.isNaN() || value.isNegative() || signedNegative) return std::string(number);
  std::string out;
  out.reserve(prefix->size() + number.size());
  out.append(*prefix).append(number);
  return out;
}
