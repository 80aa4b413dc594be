#include "UIKit/Drawing/EncodedImage.h"

#include "UIKit/Drawing/ImageSource.h"

namespace ui {

KeptImage::KeptImage(const ImagePtr& image) {
  if (!image || image->encodedBytes()) {
    image_ = image;
    return;
  }
  // pixelsForScale leaves a bundle picture's decode to the cache; surface() would pin it.
  DecodedPixels pixels = image->pixelsForScale(image->scale());
  if (!pixels.surface) return;
  png_ = Image(pixels.surface, pixels.scale).pngData();
  scale_ = pixels.scale;
  caps_ = image->capInsets();
  resizing_ = image->resizingMode();
  rendering_ = image->renderingMode();
}

const ImagePtr& KeptImage::image() const {
  if (image_ || png_.empty()) return image_;
  ImagePtr made = Image::fromEncoded(std::move(png_), scale_);
  png_.clear();
  if (made && rendering_ != ImageRenderingMode::Automatic) made = made->withRenderingMode(rendering_);
  if (made && caps_ != EdgeInsets{}) made = made->resizableWithCapInsets(caps_, resizing_);
  image_ = std::move(made);
  return image_;
}

}  // namespace ui
