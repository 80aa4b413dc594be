#pragma once
// Where the parameter store keeps its archive, as two small functions so tests can keep it in
// memory. `standard()` is the process's defaults store. Main thread only.

#include <functional>
#include <optional>
#include <string>

struct KLineSettingStorage {
  std::function<std::optional<std::string>(const std::string& key)> dataForKey;
  // Stores the data under the key and persists it at once.
  std::function<void(const std::string& key, std::string data)> setData;

  static KLineSettingStorage standard();
};
