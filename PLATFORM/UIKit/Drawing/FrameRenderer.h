#pragma once
// Keeps a picture of one view tree and brings it up to date frame by frame, drawing only what
// changed since the last frame, as a host's window does. The headless stand-in for a window's
// back buffer (tests and benchmarks compare it with full renders). Owned by its user; the tree
// is the caller's and must outlive the renderer. Main thread only.

#include "UIKit/Drawing/DamageRegion.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/ImageContext.h"

#include <optional>

namespace ui {

class View;

class FrameRenderer {
 public:
  explicit FrameRenderer(View& root, double scale = 2);
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Lays the tree out, takes its damage and redraws that; returns what was redrawn (all of it on
  // the first frame and after the root changed size).
  DamageRegion renderFrame();
  // The picture as it stands (a copy); empty before the first frame or for an unusable size.
  ImagePtr image() const;

 private:
  View& root_;
  double scale_;
  std::optional<ImageContext> picture_;
};

}  // namespace ui
