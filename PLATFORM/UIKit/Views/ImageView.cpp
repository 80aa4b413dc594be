#include "UIKit/Views/ImageView.h"

#include "UIKit/Drawing/ImageSource.h"

#include <cmath>

namespace ui {

Rect placeContent(Size c, const Rect& b, ContentMode mode) {
  double w = b.size.width, h = b.size.height;
  switch (mode) {
    case ContentMode::ScaleToFill:
    case ContentMode::Redraw:
      return b;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
      if (c.width <= 0 || c.height <= 0) return b;
      double sx = w / c.width, sy = h / c.height;
      double s = mode == ContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
      double cw = c.width * s, ch = c.height * s;
      return {b.origin.x + (w - cw) / 2, b.origin.y + (h - ch) / 2, cw, ch};
    }
    default:
      break;
  }
  double x = b.origin.x + (w - c.width) / 2, y = b.origin.y + (h - c.height) / 2;
  switch (mode) {
    case ContentMode::Top: y = b.origin.y; break;
    case ContentMode::Bottom: y = b.maxY() - c.height; break;
    case ContentMode::Left: x = b.origin.x; break;
    case ContentMode::Right: x = b.maxX() - c.width; break;
    case ContentMode::TopLeft: x = b.origin.x, y = b.origin.y; break;
    case ContentMode::TopRight: x = b.maxX() - c.width, y = b.origin.y; break;
    case ContentMode::BottomLeft: x = b.origin.x, y = b.maxY() - c.height; break;
    case ContentMode::BottomRight: x = b.maxX() - c.width, y = b.maxY() - c.height; break;
    default: break;
  }
  return {x, y, c.width, c.height};
}

ImageView::ImageView() { setUserInteractionEnabled(false); }

ImageView::ImageView(ImagePtr image) : ImageView() {
  image_ = std::move(image);
  if (image_) setBounds({0, 0, image_->size().width, image_->size().height});
}

void ImageView::setImage(ImagePtr image) {
  if (image == image_) return;
  bool resized = !image || !image_ || image->size() != image_->size();
  image_ = std::move(image);
  shownPixels_.reset();
  if (resized) invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void ImageView::setHighlightedImage(ImagePtr image) {
  highlightedImage_ = std::move(image);
  setNeedsDisplay();
}

void ImageView::setHighlighted(bool h) {
  highlighted_ = h;
  setNeedsDisplay();
}

void ImageView::setContentMode(ContentMode mode) {
  mode_ = mode;
  setNeedsDisplay();
}

void ImageView::setAnimationImages(std::vector<ImagePtr> frames) {
  frames_ = std::move(frames);
  framePixels_.clear();
  frame_ = 0;
  if (frames_.empty()) animating_ = false;
  setNeedsDisplay();
}

void ImageView::startAnimating() {
  if (frames_.empty()) return;
  animating_ = true;
  frame_ = 0;
  setNeedsDisplay();
}

void ImageView::stopAnimating() {
  animating_ = false;
  framePixels_.clear();
  setNeedsDisplay();
}

void ImageView::setAnimationElapsed(double elapsed) {
  if (!animating_ || frames_.empty()) return;
  double pass = duration_ > 0 ? duration_ : double(frames_.size()) / 30;
  double passes = std::max(0.0, elapsed) / pass;
  if (repeat_ > 0 && passes >= repeat_) {
    animating_ = false;  // finished: back to the still image
    setNeedsDisplay();
    return;
  }
  size_t f = size_t(std::fmod(passes, 1.0) * double(frames_.size())) % frames_.size();
  if (f != frame_) {
    frame_ = f;
    setNeedsDisplay();
  }
}

const Image* ImageView::shownImage() const {
  if (animating_ && !frames_.empty()) return frames_[frame_].get();
  if (highlighted_ && highlightedImage_) return highlightedImage_.get();
  return image_.get();
}

Size ImageView::intrinsicContentSize() const {
  const Image* img = shownImage();
  return img ? img->size() : Size{kNoIntrinsicMetric, kNoIntrinsicMetric};
}

Size ImageView::sizeThatFits(Size) const {
  const Image* img = shownImage();
  return img ? img->size() : Size{0, 0};
}

void ImageView::draw(Canvas& canvas, const Rect&) {
  const Image* img = shownImage();
  if (!img) return;
  Color tint = tintColor();
  // Resizable images stretch their middle over the whole bounds whatever the mode.
  Rect into = img->isResizable() ? bounds() : placeContent(img->size(), bounds(), mode_);
  auto drawn = canvas.drawImage(*img, into, &tint);
  if (!window()) {  // a picture of a view off screen holds nothing
    didHideFromScreen();
  } else if (animating_ && !frames_.empty()) {
    // Every frame drawn stays while the animation plays on screen, so its next pass decodes none.
    framePixels_.resize(frames_.size());
    framePixels_[frame_] = std::move(drawn);
    shownPixels_.reset();
  } else {
    shownPixels_ = std::move(drawn);
    framePixels_.clear();
  }
}

Rect ImageView::contentDrawingRect() const {
  // Centred, cornered and aspect-filled pictures may be larger than the view.
  Rect out = View::contentDrawingRect();
  const Image* img = shownImage();
  if (img && !img->isResizable()) out = out.unionWith(placeContent(img->size(), bounds(), mode_));
  return out;
}

void ImageView::didMoveToWindow() {
  View::didMoveToWindow();
  if (!window()) didHideFromScreen();
}

void ImageView::didHideFromScreen() {
  // Not drawn now: the cache may drop the decodes (drawing again decodes them again).
  if (!shownPixels_ && framePixels_.empty()) return;
  shownPixels_.reset();
  framePixels_.clear();
  DecodedImageCache::shared().trim();
}

}  // namespace ui
