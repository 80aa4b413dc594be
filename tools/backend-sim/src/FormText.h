#pragma once
// Decoded request parameters: the plain text inside an encrypted body (form "k=v&k=v" or a JSON
// object) and URL query strings, turned into one JSON object of values. Stateless.

#include <boost/json/object.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace sim {

// Percent-decoding; "+" stays "+". Empty optional for a malformed escape or bytes that are not UTF-8.
std::optional<std::string> percentDecode(std::string_view text);
bool validUtf8(std::string_view text);

struct Params {
  std::optional<boost::json::object> values;
  std::string error;
};
// "a=1&b=x%20y": every value a text. The empty text gives no parameters.
Params parseFormText(std::string_view text);
// A JSON object (the group-chat and survey requests encrypt their parameters as JSON).
Params parseJsonParams(std::string_view text);

}  // namespace sim
