#pragma once
// A copy of the pixels a chart pane shows under its text canvas, kept from frame to frame, so that
// a frame redrawing rows where only the texts changed (the price line's) paints the pane back
// there instead of drawing every candle and line that crosses them. It holds the pixels of one
// place in one window's bitmap (the device scale and position it was taken at) and only what a
// frame drew wholly: it starts with a partial frame of a window that draws all of the pane (a
// bitmap drawn whole, such as a snapshot, never takes the memory) and is then brought up to date
// by every frame passing. Owned by its chart; main thread only.

#include "UIKit/Drawing/Geometry.h"

#include <cstddef>
#include <memory>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class KZKeptPicture {
 public:
  // Copies what the context holds of `pane` (current user space) where its clip lets through.
  // Call once everything under the text canvas has been drawn there and before the texts are.
  void capture(cairo_t* cr, const ui::Rect& pane);
  // Paints the kept pixels lying wholly inside `area` (current user space, within the clip) back
  // into the context and takes them out of its clip until the caller's next restore, so that
  // what is drawn meanwhile leaves them. False, with nothing done, when the picture does not hold
  // all of the pane at this place.
  bool restore(cairo_t* cr, const ui::Rect& pane, const ui::Rect& area);
  // Drops the pixels (the pane went off screen).
  void release();

  bool holdsPane() const { return whole_; }
  // How many times it has painted pixels back.
  std::size_t restores() const { return restores_; }
  // The memory the pixels take.
  std::size_t bytes() const;

 private:
  // A pane in device pixels of one bitmap.
  struct Place {
    double scale = 0;
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Place&, const Place&) = default;
  };
  struct Box {
    int x0, y0, x1, y1;
  };
  static bool placeOf(cairo_t* cr, const ui::Rect& pane, Place& place);
  // The clip as device-pixel boxes within the place; false where it is not whole pixels.
  static bool clipBoxes(cairo_t* cr, const Place& place, std::vector<Box>& boxes);

  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> pixels_{nullptr, nullptr};
  Place place_;
  bool whole_ = false;
  std::size_t restores_ = 0;
};
