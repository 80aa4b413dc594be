#pragma once
// The Markets tab's pictures (navigation icons, stars, fold triangles, settings tiles, the
// first-run guide), written through the generator's PNG writer.

#include "AccountArtwork.h"

namespace artwork {

bool drawMarketsArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
