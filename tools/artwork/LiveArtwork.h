#pragma once
// The live room's pictures, written through the generator's PNG writer.

#include "AccountArtwork.h"

namespace artwork {

bool drawLiveArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
