#pragma once
// The live-account opening flow's pictures, written through the generator's PNG writer.

#include "AccountArtwork.h"

namespace artwork {

bool drawAccountOpeningArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
