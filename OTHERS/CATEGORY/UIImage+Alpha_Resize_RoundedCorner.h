#pragma once
// Bitmap work on images: alpha channels, transparent borders, crops, resizes by content mode,
// square thumbnails and rounded corners. Sizes and rectangles of bitmaps are in pixels unless
// named points. No state; the caller's thread (the ones at the main screen's scale read it, so
// the main thread).

#include "CATEGORY/UIImage+Orientation.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Drawing/Path.h"

#include <cstdint>

// Alpha ---

// Whether the bitmap keeps an alpha channel (decoded pictures always do here).
bool mx_hasAlpha(const ui::Image& image);
// The image itself when it has alpha, else a copy that has.
ui::ImagePtr mx_imageWithAlpha(const ui::ImagePtr& image);
// The image in the middle of a bitmap `borderSize` pixels larger on every side, the border clear.
ui::ImagePtr mx_transparentBorderImage(const ui::ImagePtr& image, int borderSize);
// A grey mask of `size` pixels: black, with the inside `borderSize` from each edge white.
ui::ImagePtr newBorderMask(int borderSize, ui::Size size);

// Crops ---

// The part of the bitmap inside the rectangle (pixels, clipped to the bitmap); none outside it.
ui::ImagePtr mx_croppedImage(const ui::ImagePtr& image, const ui::Rect& bounds);
// The middle of the image that fills `size` keeping its aspect (what an aspect-fill view shows);
// the image itself when either has no size. A photo kept as bytes gives its part kept as the same
// bytes (see Image::partFromBytes).
ui::ImagePtr mx_aspectFillImage(const ui::ImagePtr& image, ui::Size size);
// The rectangle in points (times the scale above 1), cropped; the image's scale kept.
ui::ImagePtr mx_cropImageSupportRetinaWith(const ui::ImagePtr& image, const ui::Rect& rect);

// Resizes ---

// The bitmap drawn upright into `newSize` pixels.
ui::ImagePtr mx_resizedImage(const ui::ImagePtr& image, ui::Size newSize, ui::InterpolationQuality quality,
                             ImageOrientation orientation = ImageOrientation::Up);
// 1: aspect fit, 2: aspect fill, by the image's size in points; anything else throws
// std::invalid_argument ("Unsupported content mode: N").
ui::ImagePtr mx_resizedImageWithContentMode(const ui::ImagePtr& image, long contentMode, ui::Size bounds,
                                            ui::InterpolationQuality quality);
// Aspect fill to side x side, the centre cropped, an optional clear border, then rounded corners.
ui::ImagePtr mx_thumbnailImage(const ui::ImagePtr& image, int thumbnailSize, int borderSize, double cornerRadius,
                               ui::InterpolationQuality quality);
// Draws the bitmap through `transform` (bitmap pixels to upright pixels) into `newSize` pixels;
// `transposed` swaps the drawing rectangle's sides for turned pictures.
ui::ImagePtr resizedImage(const ui::ImagePtr& image, ui::Size newSize, const ui::AffineTransform& transform,
                          bool transposed, ui::InterpolationQuality quality);
// The image drawn into `size` points at the main screen's scale.
ui::ImagePtr mx_imageWithImage(const ui::ImagePtr& image, ui::Size size);
// As ocn_resizedImageToSize, always redrawing, and drawing an unknown orientation untransformed.
ui::ImagePtr mx_resizedImageToSize(const ui::ImagePtr& image, ui::Size size, ImageOrientation orientation);

// Rounded corners ---

// The image with alpha, clipped to a rounded rectangle inset by `borderSize` with `cornerSize`
// corners.
ui::ImagePtr mx_roundedCornerImage(const ui::ImagePtr& image, int cornerSize, int borderSize);
// Adds a rectangle with elliptical corners of `ovalWidth` x `ovalHeight`; square ones when either is 0.
void addRoundedRectToPath(ui::Path& path, const ui::Rect& rect, double ovalWidth, double ovalHeight);
// The image drawn into `size` points at the main screen's scale through corners of the width's radius.
ui::ImagePtr mx_imageWithCorner(const ui::ImagePtr& image, ui::Size size);
