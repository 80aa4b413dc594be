#pragma once
// The MT5 screen's pictures: the terminal logo, its name and the small dot of the send rows.

#include "AccountArtwork.h"

namespace artwork {

bool drawSettingArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
