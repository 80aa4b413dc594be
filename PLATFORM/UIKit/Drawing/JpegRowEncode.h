#pragma once
// A picture kept as its encoded bytes (a picked photo) encoded as JPEG a row at a time, read from
// its bytes and written as it comes, so an upload never holds the photo's whole decode: a plain PNG
// (8-bit RGB or RGBA) or an upright colour JPEG. The bytes are the ones gdk-pixbuf's save of the
// whole decode gives, over white where it is not opaque. Stateless; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The JPEG at `quality` (1 to 100). None when the picture is of another kind (turned by its
// orientation tag, grey or CMYK, a palette, 16 bits, interlaced, another format) or its bytes are
// damaged or cut short: the caller then encodes the whole decode, as before.
std::optional<std::string> jpegFromEncodedRows(const std::vector<std::uint8_t>& bytes, int quality);

// A row of straight RGBA over white as RGB, with the arithmetic of a premultiplied surface's pixels
// over white (what every upload of a picture with alpha sends).
void straightRowOverWhite(const std::uint8_t* rgba, std::uint8_t* rgb, int width);

}  // namespace ui
