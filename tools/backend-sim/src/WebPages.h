#pragma once
// Plain web pages the simulated back end serves under "/web/" for the in-app browser: a fixed
// table in code (no file is read for a request), answered to GET only.

#include "RestApi.h"

#include <optional>
#include <string>

namespace sim {

// The page at `path`, or none when `path` is not one of ours.
std::optional<HttpOut> webPage(const std::string& method, const std::string& path);

}  // namespace sim
