#include "UIKit/Drawing/EncodedImage.h"

#include "UIKit/Drawing/ImageSource.h"

namespace ui {

ImagePtr encodedCopy(const ImagePtr& image) {
  if (!image || image->encodedBytes()) return image;
  // pixelsForScale leaves a bundle picture's decode to the cache; surface() would pin it.
  DecodedPixels pixels = image->pixelsForScale(image->scale());
  if (!pixels.surface) return nullptr;
  ImagePtr encoded = Image::fromEncoded(Image(pixels.surface, pixels.scale).pngData(), pixels.scale);
  if (!encoded) return nullptr;
  if (image->renderingMode() != ImageRenderingMode::Automatic) encoded = encoded->withRenderingMode(image->renderingMode());
  if (image->isResizable()) encoded = encoded->resizableWithCapInsets(image->capInsets(), image->resizingMode());
  return encoded;
}

}  // namespace ui
