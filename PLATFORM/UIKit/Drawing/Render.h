#pragma once
// Draws a view tree into a bitmap or a PNG file at a chosen scale (pixels per point), honouring
// hidden views, alpha, clipping, rounded and masked corners, borders, shadows, transforms and
// z-order. Lays the tree out first. Main thread only.

#include "UIKit/Drawing/Image.h"

#include <string>

typedef struct _cairo cairo_t;

namespace ui {

class View;

// The view's bounds as an image (a snapshot); nothing for an empty view.
ImagePtr renderView(View& view, double scale = 2);
bool renderViewToPng(View& view, const std::string& path, double scale = 2);
// Draws the view (as the root: its own frame and transform left out) into a context already
// set up in points.
void drawViewTree(View& view, cairo_t* cr);

}  // namespace ui
