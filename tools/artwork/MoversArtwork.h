#pragma once
// The market movers' and the analysis feed's pictures (bells, information icon, trend arrows,
// subscribe, like and view icons, the subscription illustration), written through the
// generator's PNG writer.

#include "AccountArtwork.h"

namespace artwork {

bool drawMoversArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
