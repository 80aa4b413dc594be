#pragma once
// The logged-out Trade tab's pictures (background, logo, bonus title, coins), then the trade
// guide's screenshots (TradeGuideScreens.h).

#include "AccountArtwork.h"

namespace artwork {

bool drawTradeGuideArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
