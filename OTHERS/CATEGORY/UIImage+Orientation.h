#pragma once
// How a bitmap is turned for display (camera pictures carry it), and the transform that draws it
// upright. The resize utilities take it from the caller; images decoded here are already upright.
// Plain values; any thread.

#include "UIKit/Drawing/Geometry.h"

enum class ImageOrientation { Up, Down, Left, Right, UpMirrored, DownMirrored, LeftMirrored, RightMirrored };

// Left, Right and their mirrors show the bitmap's width as height.
bool isTransposed(ImageOrientation orientation);
bool isKnownOrientation(ImageOrientation orientation);
// Maps bitmap pixels (y down) onto the upright picture of a bitmap of `pixelSize`; identity for an
// orientation outside the eight.
ui::AffineTransform transformForOrientation(ImageOrientation orientation, ui::Size pixelSize);
