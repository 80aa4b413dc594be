#pragma once
// The symbol detail blocks' pictures (VIP banner, fold chevrons, ratio bar mark, range markers),
// written through the generator's PNG writer.

#include "AccountArtwork.h"

namespace artwork {

bool drawSymbolDetailArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
