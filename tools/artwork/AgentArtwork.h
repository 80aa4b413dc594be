#pragma once
// The account manager's pictures, written through the generator's PNG writer.

#include "AccountArtwork.h"

namespace artwork {

// The rating stars, empty and filled, and the manager screen's chat icon.
bool drawAgentArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
