#pragma once
// The price-alert screens' pictures (add mark, check marks, delete bin, the fired alert's
// banner), written through the generator's PNG writer.

#include "AccountArtwork.h"

namespace artwork {

bool drawPriceAlertArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
