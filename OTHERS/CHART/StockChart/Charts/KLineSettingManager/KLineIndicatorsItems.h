#pragma once
// One integer parameter of an indicator (a period or a multiplier): its label key, its bounds,
// its default, the committed value the chart computes with and the value being edited. A plain
// record owned by its KLineIndicators; main thread only.

#include <cstdint>
#include <string>

class KLineIndicatorsItems {
 public:
  std::string name;  // localisation key of the label
  std::int64_t minValue = 0;
  std::int64_t maxValue = 0;
  std::int64_t defaultValue = 0;

  std::int64_t value() const { return value_; }
  // Committing a value also ends any pending edit of it.
  void setValue(std::int64_t value) {
    value_ = value;
    tmpValue_ = value;
  }
  std::int64_t tmpValue() const { return tmpValue_; }
  void setTmpValue(std::int64_t value) { tmpValue_ = value; }

  // Restores both values as stored, without the setter's coupling.
  void restoreValues(std::int64_t value, std::int64_t tmpValue) {
    value_ = value;
    tmpValue_ = tmpValue;
  }

 private:
  std::int64_t value_ = 0;
  std::int64_t tmpValue_ = 0;
};
