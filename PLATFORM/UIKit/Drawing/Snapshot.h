#pragma once
// Pictures of views in memory: the whole bounds, or one rectangle of them, at a chosen scale
// (the main screen's when none is given). Share posters and group avatars are composed from
// these. Drawn by the view renderer, so they show what a screen would. Main thread only.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"

#include <functional>
#include <optional>

typedef struct _cairo cairo_t;

namespace ui {

class View;

// The view's bounds; nothing for an empty view.
ImagePtr snapshot(View& view, std::optional<double> scale = std::nullopt);
// The same pixels kept as PNG bytes and drawn in strips, never whole: for a picture handed on
// (saved, shared) rather than shown, which would be encoded anyway.
ImagePtr snapshotAsPng(View& view, std::optional<double> scale = std::nullopt);
// `rect` in the view's bounds coordinates, transparent where the view does not reach; nothing
// for an empty rectangle or a bad scale.
ImagePtr screenshotWithRect(View& view, const Rect& rect, std::optional<double> scale = std::nullopt);
// The same pixels kept as PNG bytes, drawn in strips: for a picture shown once and handed on (a
// share poster's snapshot), which a PngStripImageView draws without decoding it whole.
ImagePtr screenshotWithRectAsPng(View& view, const Rect& rect, std::optional<double> scale = std::nullopt);
// What `paint` draws over `size` points (into a context set up in points), kept as PNG bytes
// drawn in strips, so `paint` runs once a strip and must draw the same each time; nothing for an
// empty size or a bad scale.
ImagePtr drawnAsPng(Size size, std::optional<double> scale, const std::function<void(cairo_t*)>& paint);

}  // namespace ui
