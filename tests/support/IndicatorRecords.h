#pragma once
// Test support: an indicator parameter record made by hand, one committed item per value.

#include "CHART/StockChart/Charts/KLineSettingManager/KLineIndicators.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

inline std::shared_ptr<KLineIndicators> indicatorRecord(const std::string& code, std::vector<std::int64_t> values) {
  auto r = std::make_shared<KLineIndicators>();
  r->code = code;
  for (auto v : values) {
    auto item = std::make_shared<KLineIndicatorsItems>();
    item->setValue(v);
    r->items.push_back(item);
  }
  return r;
}

}  // namespace testsupport
