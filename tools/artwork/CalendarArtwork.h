#pragma once
// The economic calendar's pictures (importance stars, share, section mark, the chart's legend
// mark and the flags of the countries the demo calendar lists), written through the generator's
// PNG writer.

#include "AccountArtwork.h"

namespace artwork {

bool drawCalendarArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
