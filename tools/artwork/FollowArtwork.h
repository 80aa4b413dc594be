#pragma once
// Copy trading's pictures: the sort bar's category chip triangles, open and closed.

#include "AccountArtwork.h"

namespace artwork {

bool drawFollowArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
