#pragma once
// Picture helpers of the chat: display sizes, the speech-bubble shape of image and video
// messages, badges over thumbnails and the first frame of a video. No state; main thread.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/Path.h"

#include <string>

// A landscape picture spans the screen's shorter side; a portrait or square one is as tall as
// its longer side. Zero for a picture without area.
ui::Size handleImage(ui::Size size);
// The image redrawn at its display size into a new opaque bitmap at the screen's scale.
ui::ImagePtr simpleImage(const ui::ImagePtr& image);

// The speech-bubble outline of `size`: a rounded rectangle 6 narrower, with the arrow (tip 18
// below the top) on the right for the sender, on the left otherwise. Clip it even-odd.
ui::Path getBezierPath(bool isSender, ui::Size imageSize);
// The image filling `size`, cut to the bubble outline, in a transparent bitmap at screen scale.
ui::ImagePtr makeArrowImageWithSize(ui::Size size, const ui::ImagePtr& image, bool isSender);

// `second` at its own size with `first` over it at its own size, centred; scale 1.
ui::ImagePtr addImage(const ui::ImagePtr& first, const ui::ImagePtr& second);
// `picture` at its own size with `badge` over it, centred, a quarter of its width and height; scale 1.
ui::ImagePtr addImage2(const ui::ImagePtr& badge, const ui::ImagePtr& picture);

// The first frame of the video at `path` with its extension replaced by "mp4", turned upright by
// its track's orientation; none when no frame can be read. It waits for the decoder's threads:
// call it from a worker, never the main thread (the reader gives up in time on a broken file).
ui::ImagePtr videoFramerateWithPath(const std::string& path);
