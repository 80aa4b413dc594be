#pragma once
// The account cards' and statistics' pictures, written through the generator's PNG writer.

#include <cairo.h>

#include <functional>
#include <string>

namespace artwork {

using PngWriter = std::function<bool(const std::string& dir, const std::string& name, double w, double h,
                                     const std::function<void(cairo_t*)>& draw)>;

bool drawAccountArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
