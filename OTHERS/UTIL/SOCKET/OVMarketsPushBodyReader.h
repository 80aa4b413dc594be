#pragma once
// Reads the market push bodies straight into their records, by the mapper's rules (each field
// from the key of its name, the last of a repeated key wins, a null or unreadable value leaves
// the default, numbers read as text keep their digits) but without building a JSON tree: the
// feed reads every tick of every symbol. Stateless; any thread.

#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVLatestRateModel.h"

#include <string_view>

// Reads `body` onto a record that holds its defaults (a new one); false when the body is not JSON
// text of one object, and the record is then to be dropped.
bool readLatestMarketModel(std::string_view body, OVLatestMarketModel& quote);
// The same, with the digits of the prices it read as numbers (left as they are otherwise), which
// the socket hands to readForListeners.
bool readLatestMarketModel(std::string_view body, OVLatestMarketModel& quote, OVLatestMarketModel::ReadPrices& prices);
bool readLatestRateModel(std::string_view body, OVLatestRateModel& rate);
