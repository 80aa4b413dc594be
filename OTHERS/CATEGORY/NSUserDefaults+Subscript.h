#pragma once
// Subscript-style access to the defaults store: reading a key, writing a value, and writing none
// to remove the key. The store writes itself to disk in its own time. Any thread.

#include "Foundation/UserDefaults.h"

#include <optional>
#include <string_view>

inline std::optional<foundation::DefaultsValue> objectForKeyedSubscript(foundation::UserDefaults& defaults,
                                                                        std::string_view key) {
  return defaults.objectForKey(key);
}

inline void setObjectForKeyedSubscript(foundation::UserDefaults& defaults, std::optional<foundation::DefaultsValue> value,
                                       std::string_view key) {
  if (value) {
    defaults.setObject(std::move(*value), key);
  } else {
    defaults.removeObjectForKey(key);
  }
}
