#pragma once
// A figure a server or a notification sends as text, read before it is shown: a plain decimal
// number (an optional sign, digits, an optional point with digits) of at most 38 significant
// digits, as the decimal type holds exactly. "NaN", "1e5", "12abc" or 401 digits are none.
// Stateless; any thread.

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> mx_wireNumber(std::string_view text);
