#pragma once
// JPEG bytes of an image at a quality from 0 to 1 (what uploads send): the pixels over white
// where they are not opaque, encoded with gdk-pixbuf. A picture kept as its bytes is decoded whole
// for the encode alone and keeps no decode after. Stateless; any thread.

#include "UIKit/Drawing/Image.h"

#include <optional>
#include <string>

namespace ui {

// None for an empty image or when encoding fails.
std::optional<std::string> jpegRepresentation(const Image& image, double quality);

}  // namespace ui
