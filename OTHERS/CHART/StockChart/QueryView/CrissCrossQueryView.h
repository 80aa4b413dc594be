#pragma once
// The cross-hair a stock chart shows while a finger is held on it: a vertical line through the
// touched bar, a horizontal line at the finger's height, a price tag at the line's left end, a
// time tag on the vertical line, an optional change-ratio tag at the right, and the values panel
// kept on the side away from the finger. Takes no touches. Created once per chart and laid over
// its plot area; the chart shows, moves and hides it. Main thread only.

#include "CHART/StockChart/QueryView/QueryView.h"
#include "UIKit/Drawing/Color.h"

#include <memory>
#include <string>

class KZCanvas;
class KZLineRenderer;
class KZStringRenderer;

class CrissCrossQueryView : public ui::View {
  struct Token {
    explicit Token() = default;
  };

 public:
  // Built with the style fields' defaults; changing those later restyles nothing. Made only
  // here, since the overlay takes its panel as a subview while it is built.
  static std::shared_ptr<CrissCrossQueryView> create(const ui::Rect& frame = {});
  CrissCrossQueryView(Token, const ui::Rect& frame);
  ~CrissCrossQueryView() override;

  // Parts ---
  // Always the size of the view.
  const std::shared_ptr<KZCanvas>& cirssLayer() const { return cirssLayer_; }
  const std::shared_ptr<QueryView>& queryView() const { return queryView_; }
  const std::shared_ptr<KZStringRenderer>& xAxisLable() const { return xAxisLable_; }      // time
  const std::shared_ptr<KZStringRenderer>& yAxisLable() const { return yAxisLable_; }      // price
  const std::shared_ptr<KZStringRenderer>& yRationLable() const { return yRationLable_; }  // change ratio
  const std::shared_ptr<KZLineRenderer>& xLine() const { return xLine_; }  // vertical
  const std::shared_ptr<KZLineRenderer>& yLine() const { return yLine_; }  // horizontal

  // Style, read when built ---
  ui::Color cirssLineColor = ui::Color::rgb255(125, 125, 125);
  ui::Color cirssLableColor = ui::Color::whiteColor();
  ui::Font cirssLableFont = ui::Font::systemFont(8);
  double lineWidth = 0.5;  // also read for the time tag's offset at every move

  // Placing ---
  // Where the time tag hangs from: the charts set the top of their time-axis strip (+2).
  double xAxisOffsetY = 0;
  // How far the horizontal line stops short of the right edge (the K-line chart's price strip).
  double rightKLinePadding = 0;
  // Whether the panel's next change of side slides in; cleared by every hiding.
  bool isNeedAnimation = false;

  // Hiding empties the canvas and clears the animation flag; showing puts the two lines and the
  // time and price tags back (the time-share chart adds the ratio tag itself).
  void setHidden(bool hidden);
  // Each text that is not empty replaces its tag's text.
  void setYString(const std::string& yString, const std::string& xString);
  void setYString(const std::string& yString, const std::string& xString, const std::string& ratioString);
  // Moves lines and tags to the point (overlay coordinates), then places the panel.
  void setCenterPoint(ui::Point point);
  // Puts the panel on the side away from a cross-hair at x.
  void updateQueryLayerWithCenter(ui::Point point);

 private:
  void build();
  ui::Rect canvasFrame() const { return {0, 0, bounds().width(), bounds().height()}; }

  std::shared_ptr<KZCanvas> cirssLayer_;
  std::shared_ptr<QueryView> queryView_;
  std::shared_ptr<KZStringRenderer> xAxisLable_, yAxisLable_, yRationLable_;
  std::shared_ptr<KZLineRenderer> xLine_, yLine_;
};
