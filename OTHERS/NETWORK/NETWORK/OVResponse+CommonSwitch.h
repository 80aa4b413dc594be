#pragma once
// Reads one switch's state out of any switch answer: the per-user switch list, or the per-symbol
// switches of the detail screens. Pure; any thread.

#include "NETWORK/NETWORK/OVResponse.h"

#include <string_view>

// True exactly when the answer's code is 200 and its data holds an entry {"type": key, "status":
// "ENABLE"}: for a list the first object entry of that type decides, for an object the object
// itself; key and status compare exactly.
bool enabelForKey(const OVResponse& response, std::string_view key);
