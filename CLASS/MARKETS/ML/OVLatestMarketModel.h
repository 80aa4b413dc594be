#pragma once
// The quote push record lives beside the market push socket; this header keeps older includes working.
#include "UTIL/SOCKET/OVLatestMarketModel.h"
