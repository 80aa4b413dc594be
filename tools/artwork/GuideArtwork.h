#pragma once
// The feedback form's and the guides' pictures (add and delete signs, the default avatar, the
// more and down-arrow icons) and the one-page guide's screenshots of both screen shapes (JPEG).

#include "AccountArtwork.h"

namespace artwork {

bool drawGuideArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
