#pragma once
// The bonus centre's pictures: the rules banner, the task placeholder icon and the three rank
// badges of the friends' ranking.

#include "AccountArtwork.h"

namespace artwork {

bool drawRewardArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
