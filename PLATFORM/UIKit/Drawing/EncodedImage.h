#pragma once
// Pictures kept for later rather than drawn now (what the headless photo library, share client
// and pasteboard hold): kept as PNG bytes and decoded again, through the budgeted cache, only when
// someone reads their pixels, so a kept screenshot costs its compressed size. Main thread only.

#include "UIKit/Drawing/Image.h"

namespace ui {

// The same pixels, scale, caps and rendering mode, kept as PNG bytes (lossless); a picture already
// kept as bytes is returned as it is. None for none, or when the pixels do not encode.
ImagePtr encodedCopy(const ImagePtr& image);

}  // namespace ui
