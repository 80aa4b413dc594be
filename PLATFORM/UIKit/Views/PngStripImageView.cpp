#include "UIKit/Views/PngStripImageView.h"

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/PngStripDraw.h"

namespace ui {

void PngStripImageView::draw(Canvas& canvas, const Rect& rect) {
  const Image* img = image().get();
  const auto* png = img ? img->encodedBytes() : nullptr;
  const bool plain = png && !img->isResizable() && img->renderingMode() != ImageRenderingMode::AlwaysTemplate &&
                     !isHighlighted() && !isAnimating();
  if (!plain || !drawPngInStrips(canvas.cairo(), *png, placeContent(img->size(), bounds(), contentMode()), canvas.alpha()))
    ImageView::draw(canvas, rect);
}

}  // namespace ui
