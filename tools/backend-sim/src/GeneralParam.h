#pragma once
// Checks the "GeneralParam" request header: the compact JSON of the 19 device keys.

#include <string>
#include <string_view>

namespace sim {

// Empty when the header is acceptable, otherwise what is wrong with it.
std::string checkGeneralParam(std::string_view headerValue);

}  // namespace sim
