#pragma once
// The chart container's pictures (the landscape indicator-settings button), written through the
// generator's PNG writer.

#include "AccountArtwork.h"

namespace artwork {

bool drawChartArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
