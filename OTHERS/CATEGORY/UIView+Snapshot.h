#pragma once
// Pictures of views for share posters, group avatars and share screens, at the main screen's
// scale. No state; main thread.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/View.h"

// The view's bounds; nothing for an empty view.
ui::ImagePtr mx_snapshot(ui::View& view);
// A rectangle in the view's coordinates, not opaque; nothing for an empty rectangle.
ui::ImagePtr mx_screenshotWithRect(ui::View& view, const ui::Rect& rect);
