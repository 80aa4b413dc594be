#pragma once
// The logged-out Trade tab's pictures (background, logo, bonus title, coins) and the trade guide's
// screenshots of the Trade tab for both screen shapes (JPEG).

#include "AccountArtwork.h"

namespace artwork {

bool drawTradeGuideArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
