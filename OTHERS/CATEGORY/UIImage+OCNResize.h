#pragma once
// Upright resizing of camera pictures before upload and preview: to a size, or to the largest size
// that fits a box. No state; the caller's thread.

#include "CATEGORY/UIImage+Orientation.h"
#include "UIKit/Drawing/Image.h"

// The image drawn upright at `size` (points) and its own scale; the image itself when its bitmap
// already has that many pixels. An orientation outside the eight is a caller's bug (it throws).
ui::ImagePtr ocn_resizedImageToSize(const ui::ImagePtr& image, ui::Size size,
                                    ImageOrientation orientation = ImageOrientation::Up);
// The largest size of the bitmap's proportions within `bounds` (its width and height swapped for
// a turned picture), whole on the scaled side; a bitmap smaller in both directions keeps its size
// unless `scaleIfSmaller`.
ui::Size fittingSizeInSize(ui::Size bitmapSize, ui::Size bounds, bool scaleIfSmaller,
                             ImageOrientation orientation = ImageOrientation::Up);
ui::ImagePtr ocn_resizedImageToFitInSize(const ui::ImagePtr& image, ui::Size bounds, bool scaleIfSmaller,
                                         ImageOrientation orientation = ImageOrientation::Up);
