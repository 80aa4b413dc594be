#pragma once
// One object per service name in the secure item store (the keychain), as a keyed archive: the
// account is the service name itself. Class operations only; any thread (the store serialises).

#include <boost/json/value.hpp>

#include <optional>
#include <string>

class KeyChainManager {
 public:
  KeyChainManager() = delete;

  // Replaces the item of `service` with the archived `data`; errors are ignored.
  static void save(const std::string& service, const boost::json::value& data);
  // The stored object; none without an item, or when its bytes are no archive (logged with the
  // service name, never the value).
  static std::optional<boost::json::value> load(const std::string& service);
  static void deleteItem(const std::string& service);
};
