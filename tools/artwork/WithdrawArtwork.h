#pragma once
// The withdrawal screens' pictures: the add-card plus sign and the payee rows' down arrow.

#include "AccountArtwork.h"

namespace artwork {

bool drawWithdrawArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
