#pragma once
// The chart kit's geometry: the shapes the charts draw (segment, dot, arrow, candle, grid, axis,
// bound pair) as plain values, their constructors, what derives from them, and the anchor ratios
// that place text boxes around a point. Pure functions; any thread.
//
// Angles take the single-precision steps the charts were tuned with: θ is found in double
// precision, its cosine and sine in single precision, and a length's square root too.

#include "CHART/KZGraphics/KZSeries.h"
#include "UIKit/Drawing/Geometry.h"

// Values ---

// A directed segment; the direction matters wherever an angle is measured.
struct KZLine {
  ui::Point start;
  ui::Point end;
  friend bool operator==(const KZLine&, const KZLine&) = default;
};

struct KZCircle {
  ui::Point center;
  double radius = 0;
  friend bool operator==(const KZCircle&, const KZCircle&) = default;
};

// An arrow whose shaft runs along `line` and whose head sits on `line.end`.
struct KZArrow {
  KZLine line;
  double headWidth = 0;
  friend bool operator==(const KZArrow&, const KZArrow&) = default;
};

// One candle: the upper wick end, the body between open and close, the lower wick end.
struct KZKShape {
  ui::Point high;
  ui::Rect body;
  ui::Point low;
  friend bool operator==(const KZKShape&, const KZKShape&) = default;
};

// Horizontal lines every `y_dis` and vertical ones every `x_dis` points; 0 draws none that way.
struct KZGrid {
  ui::Rect rect;
  double y_dis = 0;
  double x_dis = 0;
  friend bool operator==(const KZGrid&, const KZGrid&) = default;
};

// An axis along `line` with a tick every `sep` points, each `over` points long at a right angle.
struct KZAxis {
  KZLine line;
  double over = 0;
  double sep = 0;
  friend bool operator==(const KZAxis&, const KZAxis&) = default;
};

// Bounds on one axis; {0, 0} means no bound.
struct KZSizeRange {
  double max = 0;
  double min = 0;
};

inline constexpr KZSizeRange KZSizeRangeZero{0, 0};

// The point the scalers give for a missing value.
inline constexpr ui::Point kKZEmptyPoint{kKZEmptyValue, kKZEmptyValue};

// Anchor ratios: each component is clamped into [-1, 1]; a box of size (w, h) then has its origin
// at (a.x + w (rx - 1) / 2, a.y + h (ry - 1) / 2) for anchor a.
inline constexpr ui::Point KZRatioTopLeft{-1, -1};
inline constexpr ui::Point KZRatioTopCenter{0, -1};
inline constexpr ui::Point KZRatioTopRight{1, -1};
inline constexpr ui::Point KZRatioCenterLeft{-1, 0};
inline constexpr ui::Point KZRatioCenter{0, 0};
inline constexpr ui::Point KZRatioCenterRight{1, 0};
inline constexpr ui::Point KZRatioBottomLeft{-1, 1};
inline constexpr ui::Point KZRatioBottomCenter{0, 1};
inline constexpr ui::Point KZRatioBottomRight{1, 1};

// The factors (rx - 1) / 2 and (ry - 1) / 2 of a ratio, after clamping.
ui::Point KZRatioFactors(ui::Point ratio);
// The origin of a box of `size` placed at `anchor` by `ratio`.
ui::Point KZRatioOrigin(ui::Point anchor, ui::Size size, ui::Point ratio);

// Constructors ---

inline KZLine KZLineMake(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y2}}; }
inline KZLine KZPointLineMake(ui::Point start, ui::Point end) { return {start, end}; }
inline KZCircle KZCirclePointMake(ui::Point center, double radius) { return {center, radius}; }
inline KZArrow KZArrowLineMake(KZLine line, double headWidth) { return {line, headWidth}; }
inline KZKShape KZKShapeRectMake(ui::Point high, ui::Rect body, ui::Point low) { return {high, body, low}; }
inline KZGrid KZGridRectMake(ui::Rect rect, double y_dis, double x_dis) { return {rect, y_dis, x_dis}; }
inline KZAxis KZAxisLineMake(KZLine line, double over, double sep) { return {line, over, sep}; }
inline KZSizeRange KZSizeRangeMake(double max, double min) { return {max, min}; }
inline bool KZSizeRangeEqual(KZSizeRange a, KZSizeRange b) { return a.max == b.max && a.min == b.min; }

// Derived geometry ---

// Truncation toward zero to a 32-bit integer, saturating instead of overflowing (NaN gives 0).
int KZTruncToInt(double value);

// θ = atan2(dy, dx) of the line, in radians.
double KZXCircular(KZLine line);
double KZLengthLine(KZLine line);
// d points from `start` towards `end`.
ui::Point KZMoveStart(KZLine line, double d);
// d points beyond `end`.
ui::Point KZMoveEnd(KZLine line, double d);
KZLine KZLineMoveEnd(KZLine line, double d);
// d points from p at a right angle to the line; for a line running left to right, downward.
ui::Point KZPerpendicularMake(KZLine line, ui::Point p, double d);

KZLine KZTopLineRect(ui::Rect rect);
KZLine KZBottomLineRect(ui::Rect rect);
KZLine KZLeftLineRect(ui::Rect rect);
KZLine KZRightLineRect(ui::Rect rect);
// The vertical line through x, kept within the rectangle's horizontal extent.
KZLine KZLineRectForX(ui::Rect rect, double x);
// A rectangle of width w hanging from the upper point to the lower, centred on the upper's x.
ui::Rect KZLineDownRectMake(ui::Point p1, ui::Point p2, double w);
