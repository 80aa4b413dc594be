#include "CHART/Model/KLineDecimal.h"

#include <boost/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

double leadingNumber(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  return end == start || !std::isfinite(value) ? 0 : value;
}

std::string plainText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

std::optional<std::string> kLineDecimal(int type, const std::string& one, const std::string& two,
                                        std::optional<int> scale) {
  const double a = leadingNumber(one), b = leadingNumber(two);
  double result = 0;
  switch (type) {
    case 0: result = a + b; break;
    case 1: result = a - b; break;
    case 2: result = a * b; break;
    case 3:
      if (b == 0) return std::nullopt;
      result = a / b;
      break;
    default:
      return std::nullopt;
  }
  if (scale) {
    const double factor = std::pow(10.0, *scale);
    result = std::round(result * factor) / factor;  // std::round halves away from zero
  }
  return plainText(result);
}

std::string kLineDecimalNumberString(const std::string& text) { return plainText(leadingNumber(text)); }

std::string kLinePriceText(const boost::json::value* member) {
  if (!member) return {};
  if (member->is_string()) return std::string(member->get_string());
  if (!member->is_number()) return {};
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, member->to_number<double>());
  return error == std::errc() ? std::string(buffer, end) : std::string();
}
