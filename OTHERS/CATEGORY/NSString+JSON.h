#pragma once
// Loose objects out of JSON text: socket messages and route parameters. No state; any thread.

#include "CATEGORY/NSData+JSON.h"

#include <boost/json/value.hpp>
#include <boost/system/error_code.hpp>

#include <optional>
#include <string_view>

// As mx_objectFromJSONDataWithParseOptions on the text's bytes; the empty text gives none.
std::optional<boost::json::value> mx_objectFromJSONStringWithParseOptions(std::string_view text, JSONReadingOptions options,
                                                                          boost::system::error_code& error);

// The object the text holds, a bare text, number, boolean or null included; none for the empty text
// or malformed JSON.
std::optional<boost::json::value> mx_objectFromJSONString(std::string_view text);
