#include "NETWORK/NETWORK/OVResponse+CommonSwitch.h"

#include <boost/json.hpp>

namespace {

bool isText(const boost::json::object& entry, const char* field, std::string_view text) {
  const auto* value = entry.if_contains(field);
  return value && value->is_string() && value->get_string() == text;
}

}  // namespace

bool enabelForKey(const OVResponse& response, std::string_view key) {
  if (response.responseCode != 200) return false;
  const auto& data = response.responseData;
  if (const auto* list = data.if_array()) {
    for (const auto& element : *list) {
      const auto* entry = element.if_object();
      if (entry && isText(*entry, "type", key)) return isText(*entry, "status", "ENABLE");
    }
    return false;
  }
  if (const auto* entry = data.if_object()) return isText(*entry, "type", key) && isText(*entry, "status", "ENABLE");
  return false;
}
