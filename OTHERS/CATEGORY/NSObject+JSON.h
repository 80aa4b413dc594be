#pragma once
// JSON text out of a loose object: compact JSON bytes or text of a dictionary or a list, for socket
// messages, submitted answers and route parameters. No state; any thread.

#include <boost/json/value.hpp>

#include <optional>
#include <string>

// Compact UTF-8 JSON of `object`; none unless it is a dictionary or a list whose numbers are finite
// and whose texts and keys are UTF-8.
std::optional<std::string> mx_JSONData(const boost::json::value& object);

// The same bytes as text; none where mx_JSONData gives none or an empty text.
std::optional<std::string> mx_JSONString(const boost::json::value& object);
