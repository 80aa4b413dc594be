#pragma once
// Draws a view tree into a bitmap or a PNG file at a chosen scale (pixels per point), honouring
// hidden views, alpha, clipping, rounded and masked corners, borders, shadows, transforms and
// z-order. Lays the tree out first. Main thread only.

#include "UIKit/Drawing/Image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace ui {

class DamageRegion;
class View;

// The view's bounds as an image (a snapshot); nothing for an empty view.
ImagePtr renderView(View& view, double scale = 2);
// The same picture as PNG bytes (empty for an empty view), drawn a strip of rows at a time so
// the whole bitmap is never in memory: what screenshots and pictures handed on are made of.
std::vector<uint8_t> renderViewPngData(View& view, double scale = 2);
// `over`, when given, draws after the view's tree in the same point space (what a host lays over
// its windows, such as the phone's keyboard).
bool renderViewToPng(View& view, const std::string& path, double scale = 2,
                     const std::function<void(cairo_t*)>& over = {});
// Draws the view (as the root: its own frame and transform left out) into a context already
// set up in points. For the root of a tree this takes the tree's damage, as a full frame does.
void drawViewTree(View& view, cairo_t* cr);
// Draws only what meets `region` (root bounds coordinates, from DamageTracker::collect on the
// laid-out tree), clipped to it, over what the context holds there.
void drawViewTreeInRegion(View& root, cairo_t* cr, const DamageRegion& region);

}  // namespace ui
