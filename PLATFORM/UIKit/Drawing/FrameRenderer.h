#pragma once
// Keeps a picture of one view tree and brings it up to date frame by frame, drawing only what
// changed since the last frame, as a host's window does. The headless stand-in for a window's
// back buffer (tests and benchmarks compare it with full renders). Owned by its user; the tree
// is the caller's and must outlive the renderer. Main thread only.

#include "UIKit/Drawing/DamageRegion.h"
#include "UIKit/Drawing/Image.h"

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class View;

class FrameRenderer {
 public:
  FrameRenderer(View& root, double scale = 2);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Lays the tree out, takes its damage and redraws that; returns what was redrawn (all of it on
  // the first frame and after the root changed size).
  DamageRegion renderFrame();
  // The picture as it stands (a copy).
  ImagePtr image() const;

 private:
  View& root_;
  double scale_;
  cairo_surface_t* surface_ = nullptr;
  Size size_;
};

}  // namespace ui
