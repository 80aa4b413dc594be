#include "CATEGORY/UIImage+OCNResize.h"

#include "CATEGORY/UIImage+Alpha_Resize_RoundedCorner.h"
#include "Foundation/Assert.h"

#include <cmath>

ui::ImagePtr ocn_resizedImageToSize(const ui::ImagePtr& image, ui::Size size, ImageOrientation orientation) {
  OV_ASSERT(isKnownOrientation(orientation), "Invalid image orientation");
  if (!image) return nullptr;
  if (image->pixelWidth() == size.width && image->pixelHeight() == size.height) return image;
  return mx_resizedImageToSize(image, size, orientation);
}

ui::Size fittingSizeInSize(ui::Size bitmap, ui::Size bounds, bool scaleIfSmaller, ImageOrientation orientation) {
  if (isTransposed(orientation)) bounds = {bounds.height, bounds.width};
  if (!scaleIfSmaller && bitmap.width < bounds.width && bitmap.height < bounds.height) return bitmap;
  const double widthRatio = bounds.width / bitmap.width, heightRatio = bounds.height / bitmap.height;
  if (widthRatio < heightRatio) return {bounds.width, std::floor(float(bitmap.height * widthRatio))};
  return {std::floor(float(bitmap.width * heightRatio)), bounds.height};
}

ui::ImagePtr ocn_resizedImageToFitInSize(const ui::ImagePtr& image, ui::Size bounds, bool scaleIfSmaller,
                                         ImageOrientation orientation) {
  if (!image) return nullptr;
  const ui::Size bitmap{double(image->pixelWidth()), double(image->pixelHeight())};
  return ocn_resizedImageToSize(image, fittingSizeInSize(bitmap, bounds, scaleIfSmaller, orientation), orientation);
}
