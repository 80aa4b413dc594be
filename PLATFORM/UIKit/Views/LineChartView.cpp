#include "UIKit/Views/LineChartView.h"

#include "Foundation/Clock.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Animation/AnimationTiming.h"
#include "UIKit/Animation/DisplayLink.h"
#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Gestures/Touch.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/TextLayout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {
namespace {

constexpr double kLabelHeight = 12;

// Draws `text` in `box` with the font shrunk until it fits the box's width.
void drawFitted(Canvas& canvas, const std::string& text, const Rect& box, Font font, const Color& colour,
                TextAlignment alignment) {
  TextStyle style;
  style.font = font;
  style.color = colour;
  style.alignment = alignment;
  const AttributedString string(text);
  style.font.pointSize = TextLayout::pointSizeToFit(string, style, box.width());
  const double h = TextLayout::measure(string, style, -1).height;
  canvas.drawText(string, {{box.minX(), box.midY() - h / 2}, {box.width(), h}}, style);
}

}  // namespace

LineChartView::LineChartView() { setBackgroundColor(Color::white(1)); }

LineChartView::LineChartView(const Rect& frame) : View(frame) { setBackgroundColor(Color::white(1)); }

LineChartView::~LineChartView() = default;

void LineChartView::drawChart() {
  computeRange();
  revealStart_ = foundation::Clock::current().now();
  std::weak_ptr<View> weak = weak_from_this();
  link_ = std::make_unique<DisplayLink>([weak](double) {
    if (auto self = std::static_pointer_cast<LineChartView>(weak.lock())) self->frameTick();
  });
  setNeedsDisplay();
}

void LineChartView::frameTick() {
  const double elapsed = foundation::Clock::current().now() - revealStart_;
  // Only the plot area changes while the line and points come in.
  setNeedsDisplayInRect(plotArea().inset({-kMargin / 2, -kMargin / 2, -kMargin / 2, -kMargin / 2}));
  if (elapsed >= std::max(kLineRevealSeconds, kPointFadeSeconds) && link_) link_->invalidate();
}

double LineChartView::revealProgress() const {
  if (revealStart_ < 0) return 0;
  const double fraction = std::clamp((foundation::Clock::current().now() - revealStart_) / kLineRevealSeconds, 0.0, 1.0);
  return AnimationTiming::curve(AnimationCurve::EaseInOut).progress(fraction, kLineRevealSeconds);
}

// Geometry ---

Rect LineChartView::plotArea() const {
  const Rect b = bounds();
  return {{kMargin, kMargin}, {std::max(0.0, b.width() - 2 * kMargin), std::max(0.0, b.height() - 2 * kMargin)}};
}

void LineChartView::computeRange() {
  bool any = false;
  double lo = 0, hi = 0;
  for (const auto& s : series)
    for (double v : s.values) {
      lo = any ? std::min(lo, v) : v;
      hi = any ? std::max(hi, v) : v;
      any = true;
    }
  if (!any) {
    lower_ = upper_ = 0;
    return;
  }
  const double top = hi < 0 ? 0 : hi;
  lower_ = lo;
  upper_ = top + top / 10;
}

double LineChartView::yFor(double value) const {
  const Rect plot = plotArea();
  if (upper_ == lower_) return plot.midY();
  return plot.maxY() - (value - lower_) / (upper_ - lower_) * plot.height();
}

std::vector<double> LineChartView::yLabelValues() const {
  if (upper_ == lower_) return {lower_, lower_, lower_};
  std::vector<double> values;
  for (int k = 0; k <= yAxisIntervals; ++k) values.push_back(lower_ + (upper_ - lower_) * k / yAxisIntervals);
  return values;
}

Point LineChartView::pointCenter(int lineIndex, int pointIndex) const {
  const auto& s = series.at(std::size_t(lineIndex));
  return {kMargin + (pointIndex + 0.5) * slotWidth, yFor(s.values.at(std::size_t(pointIndex)))};
}

int LineChartView::pointNear(Point location, int* lineIndex) const {
  // Slots are at least 10 points apart in practice, so only the nearest slot can hold a hit.
  if (slotWidth <= 0) return -1;
  const int slot = static_cast<int>(std::floor((location.x - kMargin) / slotWidth));
  for (int line = 0; line < int(series.size()); ++line) {
    for (int i : {slot - 1, slot, slot + 1}) {
      if (i < 0 || i >= int(series[std::size_t(line)].values.size())) continue;
      const Point c = pointCenter(line, i);
      if (std::hypot(c.x - location.x, c.y - location.y) <= kTouchReach) {
        if (lineIndex) *lineIndex = line;
        return i;
      }
    }
  }
  return -1;
}

// Drawing ---

void LineChartView::drawYLabels(Canvas& canvas) const {
  const Rect plot = plotArea();
  const auto values = yLabelValues();
  const double steps = double(values.size() - 1);
  for (std::size_t k = 0; k < values.size(); ++k) {
    const double y = plot.maxY() - plot.height() * double(k) / steps;
    const std::string text = yLabelText ? yLabelText(values[k]) : std::to_string(values[k]);
    drawFitted(canvas, text, {{0, y - kLabelHeight / 2}, {kMargin - 2, kLabelHeight}}, yLabelFont, yLabelColor,
               TextAlignment::Right);
  }
}

void LineChartView::draw(Canvas& canvas, const Rect& whole) {
  // Inside a scroll view only the strip in sight is clipped in: draw only that.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  cairo_clip_extents(canvas.cairo(), &x0, &y0, &x1, &y1);
  const Rect rect = whole.intersection({{x0, y0}, {x1 - x0, y1 - y0}});
  if (rect.width() <= 0 || rect.height() <= 0) return;
  const Rect plot = plotArea();
  if (rect.minX() < kMargin) drawYLabels(canvas);

  // The slots that meet the part being drawn, one more each side for the segments into them.
  const int first = std::max(0, static_cast<int>(std::floor((rect.minX() - kMargin) / std::max(slotWidth, 1.0))) - 1);
  const int last = static_cast<int>(std::ceil((rect.maxX() - kMargin) / std::max(slotWidth, 1.0))) + 1;

  if (showHorizontalGridLines && upper_ != lower_) {
    canvas.setFillColor(gridColor);
    const double x0 = std::max(plot.minX(), rect.minX()), x1 = std::min(plot.maxX(), rect.maxX());
    for (int k = 1; k <= yAxisIntervals; ++k) {
      const double y = plot.maxY() - plot.height() * k / yAxisIntervals;
      if (x1 > x0) canvas.fillRect({{x0, y - 0.25}, {x1 - x0, 0.5}});
    }
  }

  std::size_t count = 0;
  for (const auto& s : series) count = std::max(count, s.values.size());
  const int end = std::min<int>(last, int(std::max(count, xLabels.size())) - 1);
  for (int i = first; i <= end && i < int(xLabels.size()); ++i)
    drawFitted(canvas, xLabels[std::size_t(i)], {{kMargin + i * slotWidth, plot.maxY()}, {slotWidth, kMargin}}, xLabelFont,
               xLabelColor, TextAlignment::Center);

  const double progress = revealProgress();
  const double pointsAlpha =
      revealStart_ < 0 ? 0 : std::clamp((foundation::Clock::current().now() - revealStart_) / kPointFadeSeconds, 0.0, 1.0);
  for (int line = 0; line < int(series.size()); ++line) {
    const auto& s = series[std::size_t(line)];
    const int n = int(s.values.size());
    const int lastPoint = std::min(end, n - 1);
    if (n == 0 || first > lastPoint) continue;
    canvas.save();
    // The reveal uncovers the line from the left.
    canvas.clipToRect({{0, 0}, {kMargin + progress * (bounds().width() - 2 * kMargin), bounds().height()}});
    Path path;
    for (int i = first; i <= lastPoint; ++i) {
      const Point c = pointCenter(line, i);
      if (i == first) path.moveTo(c);
      else path.lineTo(c);
    }
    canvas.setStrokeColor(s.lineColor);
    canvas.setLineWidth(s.lineWidth);
    canvas.stroke(path);
    canvas.restore();
    if (pointsAlpha <= 0) continue;
    canvas.save();
    canvas.setAlpha(pointsAlpha);
    canvas.setFillColor(s.pointColor);
    for (int i = first; i <= lastPoint; ++i) {
      const Point c = pointCenter(line, i);
      const double r = s.pointDiameter / 2;
      canvas.fill(Path::ellipse({{c.x - r, c.y - r}, {2 * r, 2 * r}}));
    }
    canvas.restore();
  }
}

// Touches ---

void LineChartView::report(const TouchSet& touches) {
  auto target = delegate.lock();
  if (!target) return;
  for (const auto& touch : touches) {
    const Point at = touch->locationInView(this);
    int line = 0;
    const int point = pointNear(at, &line);
    if (point >= 0) {
      target->lineChartDidTouchPoint(*this, at, line, point);
      return;
    }
  }
}

void LineChartView::touchesBegan(const TouchSet& touches, const TouchEvent& event) {
  View::touchesBegan(touches, event);
  report(touches);
}

void LineChartView::touchesMoved(const TouchSet& touches, const TouchEvent& event) {
  View::touchesMoved(touches, event);
  report(touches);
}

}  // namespace ui
