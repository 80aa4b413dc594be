#pragma once
// Path builders of the chart kit: append lines, broken polylines, rectangle outlines, dots,
// arrows, candles and grids to a caller's path, which a shape layer then strokes or fills.
// Nothing is allocated besides the path's own growth, since the K-line chart rebuilds its paths
// on every scroll step. Pure functions; any thread.

#include "CHART/KZGraphics/Shape/KZShape.h"
#include "UIKit/Drawing/Path.h"

#include <cstddef>

// Move to `start`, line to `end`.
void KZPathAddLine(ui::Path& path, KZLine line);
// A polyline through the points of `range` that starts a new subpath after every run of empty
// points; nothing for a range without a non-empty point. The range is kept within `count`.
void KZPathAddRangePoints(ui::Path& path, const ui::Point* points, std::size_t count, KZRange range);
// The outline as one open subpath of eight vertices: stroked it shows all four sides with joined
// corners, filled it covers the rectangle.
void KZPathAddCGRect(ui::Path& path, ui::Rect rect);
void KZPathAddCGRects(ui::Path& path, const ui::Rect* rects, std::size_t count);
void KZPathAddCircle(ui::Path& path, KZCircle circle);
// The head and the shaft (`shaftWidth` wide) as two open subpaths that a fill closes.
void KZPathAddArrow(ui::Path& path, KZArrow arrow, double shaftWidth);
// Upper wick, body as a closed rectangle, lower wick.
void KZPathAddKShape(ui::Path& path, KZKShape shape);
// The inner lines, then the outline as a closed rectangle.
void KZPathAddGrid(ui::Path& path, KZGrid grid);

// A closed rectangle appended in place (the platform's add-rectangle).
void KZPathAddClosedRect(ui::Path& path, ui::Rect rect);
// The inner line counts of a grid: trunc(extent / dis + 1), 0 where dis is 0.
int KZGridRowCount(KZGrid grid);
int KZGridColumnCount(KZGrid grid);
