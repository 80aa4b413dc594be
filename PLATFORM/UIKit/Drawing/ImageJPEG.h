#pragma once
// JPEG bytes of an image at a quality from 0 to 1 (what uploads send): the pixels over white
// where they are not opaque, encoded with gdk-pixbuf. A picture kept as its bytes is read and
// encoded a row at a time where it can be (see JpegRowEncode.h), else decoded whole for the encode
// alone; either way the same bytes, and no decode kept after. Stateless; any thread.

#include "UIKit/Drawing/Image.h"

#include <optional>
#include <string>

namespace ui {

// None for an empty image or when encoding fails.
std::optional<std::string> jpegRepresentation(const Image& image, double quality);

}  // namespace ui
