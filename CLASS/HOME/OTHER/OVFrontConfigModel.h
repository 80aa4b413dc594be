#pragma once
// One server-driven configuration entry: its type number, the key the back end knows it by and the
// value last received (none until then). A plain record held by the configuration cache; main
// thread.

#include <boost/json/value.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class OVFrontConfigModel {
 public:
  explicit OVFrontConfigModel(std::int64_t type);

  std::int64_t type = 0;
  std::string keyString;  // "" for a type the back end does not know
  std::optional<boost::json::value> result;

  // Asks the shared cache to fetch this one entry; `completion` runs once both answers are in.
  void request(std::function<void()> completion);

  // The key of `type`, "" for any other type.
  static std::string keyForType(std::int64_t type);
  // Types 0 to 2 come from the configuration endpoint, 3 to 109 from the text endpoint.
  static bool isConfigType(std::int64_t type) { return type >= 0 && type <= 2; }
  static bool isTextType(std::int64_t type) { return type >= 3 && type <= 109; }
};
