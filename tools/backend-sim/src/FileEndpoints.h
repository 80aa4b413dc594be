#pragma once
// Files the demo world links to (banner and drawn pictures), answered outside the REST envelope.

#include "RestApi.h"

#include <optional>
#include <string>

namespace sim {

// The file's answer, or none when `path` names no file.
std::optional<HttpOut> serveFile(const std::string& method, const std::string& path);

// Where the drawn pictures ("<KIND>-<n>.png") are: a whole address on the server the caller
// reached (as the real back end's are on its file host), or the bare path without a host.
std::string homePicturesBase(const std::string& host);

}  // namespace sim
