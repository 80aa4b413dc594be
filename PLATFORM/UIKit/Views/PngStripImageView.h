#pragma once
// An image view for one large picture kept as PNG bytes (Image::fromEncoded, a snapshot shown
// once, such as a share poster's): drawn from the bytes a strip of rows at a time (see
// PngStripDraw.h), so it holds no decode while it shows, at the cost of reading the bytes on
// every draw. Pixels as ImageView draws the picture's whole decode. Other pictures, templates,
// highlights and animations draw as in ImageView. Main thread only.

#include "UIKit/Views/ImageView.h"

namespace ui {

class PngStripImageView : public ImageView {
 public:
  using ImageView::ImageView;
  void draw(Canvas& canvas, const Rect& rect) override;
};

}  // namespace ui
