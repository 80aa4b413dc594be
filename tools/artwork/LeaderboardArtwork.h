#pragma once
// The leaderboard's pictures: the header backdrop, the profit medals, the podium crowns and place
// badges, the day list's triangles and the new-master popup's trophy.

#include "AccountArtwork.h"

namespace artwork {

bool drawLeaderboardArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
