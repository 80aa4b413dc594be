#include "CATEGORY/UIImage+Overlay.h"

#include "UIKit/Drawing/ImageContext.h"

ui::ImagePtr mx_overlayWith(const ui::ImagePtr& image, const ui::ImagePtr& overlay) {
  if (!image) return nullptr;
  ui::ImageContext context(image->size(), image->scale() > 1.5 ? image->scale() : 1);
  if (!context.valid()) return nullptr;
  const ui::Rect all{{0, 0}, image->size()};
  context.drawImage(*image, all);
  if (overlay) context.drawImage(*overlay, all, 0.9999999);
  return context.takeImage();
}
