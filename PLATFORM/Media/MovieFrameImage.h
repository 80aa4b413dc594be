#pragma once
// A decoded movie frame as a picture: the frame's BGRA rows copied into a bitmap, turned by the
// track's orientation so that it shows upright. Stateless; any thread.

#include "Media/MovieFile.h"
#include "UIKit/Drawing/Image.h"

namespace media {

enum class ImageOrientation { Up, Down, Left, Right };

// The four quarter turns; any other transform shows as it was filmed (up).
ImageOrientation orientationOfTransform(const MovieTransform& t);
// The frame turned upright; an empty buffer for a frame whose sizes do not match its bytes.
PixelBuffer turnedPixelBuffer(const PixelBuffer& frame, ImageOrientation orientation);
// None for a frame whose sizes do not match its bytes.
ui::ImagePtr imageOfPixelBuffer(const PixelBuffer& frame, ImageOrientation orientation);

}  // namespace media
