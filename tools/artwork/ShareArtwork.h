#pragma once
// The share screens' pictures, written through the generator's PNG writer.

#include "AccountArtwork.h"

namespace artwork {

bool drawShareArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
