#pragma once
// The position screens' pictures (the profit popup's ribbon and close button, the detail chart's
// full-screen button), written through the generator's PNG writer.

#include <cairo.h>

#include <functional>
#include <string>

namespace artwork {

using PositionPngWriter = std::function<bool(const std::string& dir, const std::string& name, double w, double h,
                                             const std::function<void(cairo_t*)>& draw)>;

bool drawPositionArtwork(const std::string& dir, const PositionPngWriter& png);

}  // namespace artwork
