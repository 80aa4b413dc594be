#include "CATEGORY/NSObject+JSON.h"

#include "Foundation/JsonText.h"
#include "Foundation/UTF8.h"

#include <cmath>

namespace {

// What a JSON writer can turn into text: JSON has no infinity or not-a-number, and text must be
// UTF-8 so a reader on the other side gets back what was meant.
bool isWritable(const boost::json::value& value) {
  switch (value.kind()) {
    case boost::json::kind::double_:
      return std::isfinite(value.get_double());
    case boost::json::kind::string:
      return foundation::isValidUTF8(value.get_string());
    case boost::json::kind::array:
      for (const auto& element : value.get_array()) {
        if (!isWritable(element)) return false;
      }
      return true;
    case boost::json::kind::object:
      for (const auto& member : value.get_object()) {
        if (!foundation::isValidUTF8(member.key()) || !isWritable(member.value())) return false;
      }
      return true;
    default:
      return true;
  }
}

}  // namespace

std::optional<std::string> mx_JSONData(const boost::json::value& object) {
  if (!object.is_object() && !object.is_array()) return std::nullopt;
  if (!isWritable(object)) return std::nullopt;
  return foundation::jsonText(object);
}

std::optional<std::string> mx_JSONString(const boost::json::value& object) {
  auto data = mx_JSONData(object);
  if (!data || data->empty()) return std::nullopt;
  return data;
}
