#pragma once
// The share screens' and the account manager's pictures, written through the generator's PNG writer.

#include "AccountArtwork.h"

namespace artwork {

bool drawShareArtwork(const std::string& dir, const PngWriter& png);
// The manager's rating stars, empty and filled.
bool drawAgentArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
