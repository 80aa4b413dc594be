#pragma once
// The Trade tab's pictures, written through the generator's PNG writer.

#include "AccountArtwork.h"

namespace artwork {

bool drawTradeArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
