#include "GeneralParam.h"

#include "FormText.h"

#include <boost/json.hpp>

namespace sim {

std::string checkGeneralParam(std::string_view headerValue) {
  static const char* const kTextKeys[] = {
      "appType", "apiVersion", "memberId", "appVersion", "os", "osVersion", "deviceId", "aliasId", "origin",
      "appChannel", "channel", "manufacturer", "model", "locale", "sysRegion", "idfa", "idfv", "appsflyerId"};
  if (headerValue.empty()) return "GeneralParam header is missing";
  if (!validUtf8(headerValue)) return "GeneralParam is not UTF-8";
  boost::system::error_code ec;
  auto v = boost::json::parse(headerValue, ec);
  if (ec || !v.is_object()) return "GeneralParam is not a JSON object";
  const auto& o = v.as_object();
  for (const char* key : kTextKeys) {
    auto it = o.find(key);
    if (it == o.end()) return std::string("GeneralParam lacks \"") + key + "\"";
    if (!it->value().is_string()) return std::string("GeneralParam \"") + key + "\" is not text";
  }
  auto zone = o.find("zoneOffset");
  if (zone == o.end() || !zone->value().is_number()) return "GeneralParam \"zoneOffset\" is not a number";
  return {};
}

}  // namespace sim
