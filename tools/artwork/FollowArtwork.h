#pragma once
// Copy trading's pictures: the sort bar's category chip triangles, open and closed, and the
// masters' status plate, watch plus and the three shortcuts of the way to master.

#include "AccountArtwork.h"

namespace artwork {

bool drawFollowArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
