#pragma once
// The deposit screens' pictures: the hot mark, the opening-hours clock, the change arrows, the
// records icon, the safe-trading shield and the crypto guide's logo and video icon.

#include "AccountArtwork.h"

namespace artwork {

bool drawTopupArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
