#pragma once
// Reads the market push bodies straight into their records, by the mapper's rules (each field
// from the key of its name, the last of a repeated key wins, a null or unreadable value leaves
// the default, numbers read as text keep their digits) but without building a JSON tree: the
// feed reads every tick of every symbol. Stateless; any thread.

#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVLatestRateModel.h"

#include <optional>
#include <string_view>

// Nothing when the body is not JSON text of one object.
std::optional<OVLatestMarketModel> latestMarketModelFromBody(std::string_view body);
std::optional<OVLatestRateModel> latestRateModelFromBody(std::string_view body);
