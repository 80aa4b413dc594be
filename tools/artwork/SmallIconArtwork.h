#pragma once
// Small pictures several screens name on their own: the refresh arrows, the edit pencil, the
// share arrow, the slider thumb, the countdown clock, the sign-in logo and two backgrounds (the
// first-deposit cash-back badge and the version popup's header).

#include "AccountArtwork.h"

namespace artwork {

bool drawSmallIconArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
