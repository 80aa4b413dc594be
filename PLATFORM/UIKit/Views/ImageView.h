#pragma once
// Shows an image placed by a content mode, tinted when the image is a template, or one frame
// of an animated sequence. Which frame shows is set by whoever drives the animation on the run
// loop's clock (setAnimationFrame). Its intrinsic size is the image's. Main thread only.

#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/View.h"

#include <vector>

namespace ui {

enum class ContentMode {
  ScaleToFill,
  ScaleAspectFit,
  ScaleAspectFill,
  Redraw,
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
};

// Where content of `content` size goes in `bounds` under `mode`.
Rect placeContent(Size content, const Rect& bounds, ContentMode mode);

class ImageView : public View {
 public:
  ImageView();
  explicit ImageView(ImagePtr image);

  const ImagePtr& image() const { return image_; }
  void setImage(ImagePtr image);
  const ImagePtr& highlightedImage() const { return highlightedImage_; }
  void setHighlightedImage(ImagePtr image);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool h);
  ContentMode contentMode() const { return mode_; }
  void setContentMode(ContentMode mode);

  // Animation -------------------------------------------------------------------------------
  const std::vector<ImagePtr>& animationImages() const { return frames_; }
  void setAnimationImages(std::vector<ImagePtr> frames);
  double animationDuration() const { return duration_; }  // seconds for one pass; 0: 1/30 s a frame
  void setAnimationDuration(double seconds) { duration_ = seconds; }
  int animationRepeatCount() const { return repeat_; }  // 0: forever
  void setAnimationRepeatCount(int n) { repeat_ = n; }
  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return animating_; }
  // The frame for `elapsed` seconds since the start (the animation driver calls this).
  void setAnimationElapsed(double elapsed);
  size_t animationFrame() const { return frame_; }

  Size intrinsicContentSize() const override;
  Size sizeThatFits(Size size) const override;
  void draw(Canvas& canvas, const Rect& rect) override;
  Rect contentDrawingRect() const override;
  void didMoveToWindow() override;
  void didHideFromScreen() override;

 private:
  const Image* shownImage() const;

  ImagePtr image_, highlightedImage_;
  bool highlighted_ = false;
  ContentMode mode_ = ContentMode::ScaleToFill;
  std::vector<ImagePtr> frames_;
  double duration_ = 0;
  int repeat_ = 0;
  bool animating_ = false;
  size_t frame_ = 0;
  std::shared_ptr<cairo_surface_t> shownPixels_;  // the decode last drawn, held while on screen
  std::vector<std::shared_ptr<cairo_surface_t>> framePixels_;  // an animation's, by frame, likewise
};

}  // namespace ui
