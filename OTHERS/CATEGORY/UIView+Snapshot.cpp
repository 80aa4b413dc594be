#include "CATEGORY/UIView+Snapshot.h"

#include "UIKit/Drawing/Snapshot.h"

ui::ImagePtr mx_snapshot(ui::View& view) { return ui::snapshot(view); }

ui::ImagePtr mx_screenshotWithRect(ui::View& view, const ui::Rect& rect) { return ui::screenshotWithRect(view, rect); }
