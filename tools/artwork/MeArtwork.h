#pragma once
// The Me tab's pictures: the header's settings and account-manager icons, the VIP badge icons
// and arrow, the funds tiles' deposit and withdrawal icons with their arrow, and the invite
// banner's coin.

#include "AccountArtwork.h"

namespace artwork {

bool drawMeArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
