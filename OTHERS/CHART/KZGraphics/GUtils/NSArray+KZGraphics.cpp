#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"

#include "CATEGORY/NSString+Percent.h"
#include "Foundation/Log.h"

#include <boost/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>

float kzFloatValue(const std::string& text) { return static_cast<float>(kzDoubleValue(text)); }

double kzDoubleValue(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  if (end == start || !std::isfinite(value)) return 0;
  return value;
}

std::string kzWithoutNegativeZero(std::string text) {
  if (text.empty() || text[0] != '-') return text;
  std::size_t end = 1;
  bool digit = false;
  for (; end < text.size() && (text[end] == '0' || text[end] == '.'); ++end) digit = digit || text[end] == '0';
  const bool moreDigits = end < text.size() && text[end] >= '1' && text[end] <= '9';
  if (digit && !moreDigits) text.erase(0, 1);
  return text;
}

std::string kzFixedText(double value, int places) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return kzWithoutNegativeZero(text);
}

void kzLogEmptyArray() { foundation::log::info("array is empty"); }

std::vector<std::string> percentageStringWithBase(const std::vector<std::string>& array, double base) {
  std::vector<std::string> out;
  out.reserve(array.size());
  for (const auto& text : array) {
    if (base == 0) {
      out.push_back(ov_percentChangeText(0.0));
      continue;
    }
    const double diff = static_cast<double>(kzFloatValue(text)) - base;
    // Cut toward zero to four decimals, in single precision like the axis it labels.
    const double scaled = std::clamp(diff * 10000, -2147483648.0, 2147483647.0);
    const float cut = static_cast<float>(static_cast<std::int32_t>(scaled)) / 10000.0f;
    out.push_back(ov_percentChangeText(static_cast<double>(cut) / base * 100));
  }
  return out;
}

std::vector<std::string> splitWithMax(double max, double min, std::int64_t split, const char* format,
                                      const std::string& attached) {
  std::vector<std::string> out;
  auto label = [&](double value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    out.push_back(kzWithoutNegativeZero(buffer) + attached);
  };
  if (split > 0) {
    const double step = std::abs(max - min) / static_cast<double>(split);
    for (std::int64_t i = 0; i < split; ++i) label(max - static_cast<double>(i) * step);
  }
  label(min);
  return out;
}

void getDictionaryArray(const boost::json::array& array, double& max, double& min) {
  getDictionaryArray(array.data(), array.data() + array.size(), max, min);
}

void getDictionaryArray(const boost::json::value* first, const boost::json::value* last, double& max, double& min) {
  const float empty = static_cast<float>(kKZEmptyValue);
  double high = kKZEmptyValue, low = kKZMinSearchStart;
  for (const boost::json::value* at = first; at != last; ++at) {
    const boost::json::value& record = *at;
    if (!record.is_object()) continue;
    for (const auto& member : record.get_object()) {
      if (!member.value().is_number()) continue;
      const float value = static_cast<float>(member.value().to_number<double>());
      if (value == empty) continue;
      if (value > high) high = value;
      if (value < low) low = value;
    }
  }
  max = high;
  min = low;
}
