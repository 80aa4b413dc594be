#pragma once
// List helpers of the chart kit: value ranges with a margin for the scalers, the candle
// extremes of a window, axis and percentage labels, the range of an indicator series, and the
// bar and volume records handed to the indicator scripts. Stateless; the caller's thread.

#include "CHART/KZGraphics/GUtils/KZScriptRecords.h"
#include "CHART/KZGraphics/KZSeries.h"

#include <boost/json/array.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Text read as a number the way the platform does: the leading number, 0 when there is none.
float kzFloatValue(const std::string& text);
double kzDoubleValue(const std::string& text);

// Range with a margin of |max - min| * base on either side, over the whole list. Numbers and
// texts count as their single-precision value; other elements through `selGetter`. An empty
// list logs "array is empty" and leaves max and min as they were.
template <class T, class Getter>
void getMax(const std::vector<T>& array, double& max, double& min, Getter selGetter, double base);

// The same over the elements of `range` (clamped to the list), always through `selGetter`; an
// empty range gives the search's starting values widened by the margin.
template <class T, class Getter>
void getMax(const std::vector<T>& array, double& max, double& min, Getter selGetter, KZRange range, double base);

// Highest high and lowest low of the bars in `range` and where they are; of equal values the
// earliest wins.
template <class Bar>
void getKLineMax(const std::vector<Bar>& array, double& max, double& min, std::int64_t& maxIndex,
                 std::int64_t& minIndex, KZRange range);

// Change of each axis text against `base` as "1.00%" (cut toward zero to four decimals first);
// "0%" for every text when base is 0.
std::vector<std::string> percentageStringWithBase(const std::vector<std::string>& array, double base);

// A printed number without the sign of a value that rounds to zero at the shown digits:
// "-0.00" is "0.00", "-0.00万手" is "0.00万手"; any other text is kept as it is.
std::string kzWithoutNegativeZero(std::string text);

// `value` with `places` decimals, never "-0.00".
std::string kzFixedText(double value, int places);

// split + 1 axis labels from max down to exactly min, each `format` (one double) + `attached`,
// none of them a negative zero.
std::vector<std::string> splitWithMax(double max, double min, std::int64_t split, const char* format,
                                      const std::string& attached);

// Range of every number of every record of an indicator series, skipping the empty marker.
void getDictionaryArray(const boost::json::array& array, double& max, double& min);
// The same over the records [first, last) of a series, without a copy of them.
void getDictionaryArray(const boost::json::value* first, const boost::json::value* last, double& max, double& min);

// The script records of a bar list (anything whose elements answer kzOpen() ... kzVolume()).
template <class Bar>
std::vector<KZBarRecord> JsonFromObj(const std::vector<Bar>& array);
template <class Bar>
std::vector<KZVolumeRecord> JsonFrmVolums(const std::vector<Bar>& array);

// ---- templates ----

void kzLogEmptyArray();

template <class T, class Getter>
void getMax(const std::vector<T>& array, double& max, double& min, Getter selGetter, double base) {
  if (array.empty()) {
    kzLogEmptyArray();
    return;
  }
  double high = kKZEmptyValue, low = kKZMinSearchStart;
  for (const auto& element : array) {
    double value;
    if constexpr (std::is_arithmetic_v<T>) {
      value = static_cast<float>(element);
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
      value = kzFloatValue(element);
    } else {
      value = selGetter(element);
    }
    if (value > high) high = value;
    if (value < low) low = value;
  }
  const double margin = std::abs(high - low) * base;
  max = high + margin;
  min = low - margin;
}

template <class T, class Getter>
void getMax(const std::vector<T>& array, double& max, double& min, Getter selGetter, KZRange range, double base) {
  const auto count = static_cast<std::int64_t>(array.size());
  const auto [from, to] = KZRangeWithin(range, count);
  double high = kKZEmptyValue, low = kKZMinSearchStart;
  for (std::int64_t i = from; i < to; ++i) {
    const double value = selGetter(array[static_cast<size_t>(i)]);
    if (value > high) high = value;
    if (value < low) low = value;
  }
  const double margin = std::abs(high - low) * base;
  max = high + margin;
  min = low - margin;
}

template <class Bar>
void getKLineMax(const std::vector<Bar>& array, double& max, double& min, std::int64_t& maxIndex,
                 std::int64_t& minIndex, KZRange range) {
  max = kKZEmptyValue;
  min = kKZMinSearchStart;
  maxIndex = 0;
  minIndex = 0;
  const auto count = static_cast<std::int64_t>(array.size());
  const auto [from, to] = KZRangeWithin(range, count);
  for (std::int64_t i = from; i < to; ++i) {
    const auto& bar = array[static_cast<size_t>(i)];
    const double h = kzDoubleValue(bar->kzHigh());
    if (h > max) max = h, maxIndex = i;
    const double l = kzDoubleValue(bar->kzLow());
    if (l < min) min = l, minIndex = i;
  }
}

template <class Bar>
std::vector<KZBarRecord> JsonFromObj(const std::vector<Bar>& array) {
  std::vector<KZBarRecord> records;
  records.reserve(array.size());
  for (const auto& bar : array) records.push_back({bar->kzOpen(), bar->kzClose(), bar->kzHigh(), bar->kzLow()});
  return records;
}

template <class Bar>
std::vector<KZVolumeRecord> JsonFrmVolums(const std::vector<Bar>& array) {
  std::vector<KZVolumeRecord> records;
  records.reserve(array.size());
  for (const auto& bar : array) records.push_back({bar->kzVolume()});
  return records;
}
