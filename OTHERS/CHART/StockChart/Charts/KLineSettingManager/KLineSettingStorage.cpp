#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingStorage.h"

#include "Foundation/UserDefaults.h"

KLineSettingStorage KLineSettingStorage::standard() {
  return {[](const std::string& key) -> std::optional<std::string> {
            auto data = foundation::UserDefaults::standardUserDefaults().dataForKey(key);
            if (!data) return std::nullopt;
            return std::string(data->begin(), data->end());
          },
          [](const std::string& key, std::string data) {
            auto& defaults = foundation::UserDefaults::standardUserDefaults();
            defaults.setData(foundation::Bytes(data.begin(), data.end()), key);
            defaults.synchronize();
          }};
}
