#pragma once
// A frame's damaged part drawn in the process's own memory and put on the window's surface in
// one copy. Drawn straight onto the window's X surface, every fill, clip and run of glyphs was an
// X request of its own, and cairo drew many of them in memory anyway before sending their pixels;
// here the damaged part's box is drawn as the screenshots are and sent once. Main thread.

#include "UIKit/Drawing/DamageRegion.h"

#include <functional>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace host {

// Keeps its memory from frame to frame: a window's frames come tens of times a second, and fresh
// memory for each was mapped, faulted in page by page and unmapped again every time. The memory
// grows to the largest box drawn so far (at most the window) and is only ever read within the
// region just drawn, so what an earlier frame left in it never shows. Not copyable.
class OffscreenFrame {
 public:
  OffscreenFrame() = default;
  OffscreenFrame(const OffscreenFrame&) = delete;
  OffscreenFrame& operator=(const OffscreenFrame&) = delete;
  ~OffscreenFrame();

  // Runs `paint` on a context over memory whose user space is `target`'s, clipped to `region`
  // (user-space points, whole ones), and copies what it drew onto `target` within the region.
  // The memory holds at least the region's bounding box at the target's device scale; what
  // `paint` leaves untouched inside the region is white. Nothing is drawn for an empty region.
  void paint(cairo_t* target, const ui::DamageRegion& region, const std::function<void(cairo_t*)>& paint);

 private:
  cairo_surface_t* memory_ = nullptr;
  int width_ = 0, height_ = 0;
};

// One frame through memory of its own (OffscreenFrame::paint).
void paintOffscreen(cairo_t* target, const ui::DamageRegion& region, const std::function<void(cairo_t*)>& paint);

}  // namespace host
