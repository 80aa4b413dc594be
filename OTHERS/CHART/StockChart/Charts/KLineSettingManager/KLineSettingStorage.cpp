#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingStorage.h"

#include <map>

KLineSettingStorage KLineSettingStorage::standard() {
  static std::map<std::string, std::string> values;
  return {[](const std::string& key) -> std::optional<std::string> {
            auto found = values.find(key);
            if (found == values.end()) return std::nullopt;
            return found->second;
          },
          [](const std::string& key, std::string data) { values[key] = std::move(data); }};
}
