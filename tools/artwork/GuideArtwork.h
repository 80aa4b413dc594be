#pragma once
// The feedback form's and the guides' pictures (add and delete signs, the default avatar, the
// more and down-arrow icons) and the one-page guide's screenshots of both screen shapes (JPEG).

#include "AccountArtwork.h"

namespace artwork {

bool drawGuideArtwork(const std::string& dir, const PngWriter& png);
// A JPEG of `w` x `h` points at 2x, drawn by `draw` on an opaque surface.
bool writeJpeg(const std::string& dir, const std::string& name, double w, double h,
               const std::function<void(cairo_t*)>& draw);

}  // namespace artwork
