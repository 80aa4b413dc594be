#pragma once
// One image laid over another of the same frame. No state; the caller's thread.

#include "UIKit/Drawing/Image.h"

// The image, then `overlay` stretched over its whole rectangle, at the image's scale when that is
// above 1.5 and at scale 1 otherwise.
ui::ImagePtr mx_overlayWith(const ui::ImagePtr& image, const ui::ImagePtr& overlay);
