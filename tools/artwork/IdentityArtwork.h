#pragma once
// The identity check's pictures: the success illustration, the leave popup's corner picture and
// close icon, the photo slots' camera, the rows' triangle and the notice icon.

#include "AccountArtwork.h"

namespace artwork {

bool drawIdentityArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
