#pragma once
// Files the demo world links to (banner pictures), answered outside the REST envelope.

#include "RestApi.h"

#include <optional>
#include <string>

namespace sim {

// The file's answer, or none when `path` names no file.
std::optional<HttpOut> serveFile(const std::string& method, const std::string& path);

}  // namespace sim
