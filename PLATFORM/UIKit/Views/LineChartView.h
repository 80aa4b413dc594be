#pragma once
// A line chart of one or more series over equal x slots: a margin on every side, the y range
// from the values (the lower end the smallest value, the upper end the largest, or 0 when all are
// negative, plus a tenth of it), y labels right-aligned in the left margin, x labels centred under
// their slots, horizontal grid lines, straight segments and round points. drawChart() starts the
// reveal (the line stroked in over 1 s, the points fading in over 2 s); the labels and grid show
// at once. It draws only the slots that meet the part being drawn, so a chart far wider than its
// scroll view costs what its visible strip costs. A touch going down or moving within 10 points
// of a point's centre reports that point. Main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class DisplayLink;
class LineChartView;

class LineChartViewDelegate {
 public:
  virtual ~LineChartViewDelegate() = default;
  virtual void lineChartDidTouchPoint(LineChartView&, Point /*location*/, int /*lineIndex*/, int /*pointIndex*/) {}
};

struct LineChartSeries {
  std::vector<double> values;
  double lineWidth = 2;
  Color lineColor = Color::black();
  double pointDiameter = 8;
  Color pointColor = Color::black();
};

class LineChartView : public View {
 public:
  static constexpr double kMargin = 25;
  static constexpr double kTouchReach = 10;
  static constexpr double kLineRevealSeconds = 1;
  static constexpr double kPointFadeSeconds = 2;

  LineChartView();
  explicit LineChartView(const Rect& frame);
  ~LineChartView() override;

  // Settings, read when drawing ---
  std::vector<LineChartSeries> series;
  std::vector<std::string> xLabels;
  double slotWidth = 50;
  int yAxisIntervals = 4;
  bool showHorizontalGridLines = true;
  Color gridColor = Color::rgb255(230, 230, 230);
  Font yLabelFont = Font::systemFont(10), xLabelFont = Font::systemFont(10);
  Color yLabelColor = Color::rgb255(136, 136, 136), xLabelColor = Color::rgb255(136, 136, 136);
  std::function<std::string(double)> yLabelText;
  std::weak_ptr<LineChartViewDelegate> delegate;

  // Draws the chart anew with the settings and starts its reveal.
  void drawChart();

  // Geometry ---
  Rect plotArea() const;
  // The lower and upper end of the y range.
  double lowerValue() const { return lower_; }
  double upperValue() const { return upper_; }
  // The values the y labels stand for, bottom first: intervals + 1, or three when the range is empty.
  std::vector<double> yLabelValues() const;
  Point pointCenter(int lineIndex, int pointIndex) const;
  // The point within reach of `location`, or -1.
  int pointNear(Point location, int* lineIndex = nullptr) const;
  // 0 to 1: how far the line is drawn.
  double revealProgress() const;

  void draw(Canvas& canvas, const Rect& rect) override;
  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void touchesMoved(const TouchSet& touches, const TouchEvent& event) override;

 private:
  void computeRange();
  double yFor(double value) const;
  void drawYLabels(Canvas& canvas) const;
  void report(const TouchSet& touches);
  void frameTick();

  double lower_ = 0, upper_ = 0;
  double revealStart_ = -1;  // Clock::now() of drawChart(); -1 before
  std::unique_ptr<DisplayLink> link_;
};

}  // namespace ui
