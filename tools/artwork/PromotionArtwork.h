#pragma once
// The deposit promotion's pictures: the checkboxes, the page's top backgrounds and small icons,
// the leave popup's banner, the footer's mark and the deposit-arrived popup's icons.

#include "AccountArtwork.h"

namespace artwork {

bool drawPromotionArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
