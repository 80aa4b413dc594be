#pragma once
// The time-share chart: one trading day of a symbol as a price line over a translucent fill,
// an average line, the price scale on the left and the same levels as changes against the
// previous close on the right, seven time labels along the bottom, a dashed last-price line with
// its tag, and a cross-hair that follows a long press. The owner hands it the day's points with
// the day's slot count, the previous close and the price digits, and calls drawChart after every
// change; the chart redraws as a whole. Main thread only.

#include "CHART/KZChart/Charts/BaseChart.h"
#include "Foundation/Timer.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CrissCrossQueryView;
class DBarScaler;
class DLineScaler;
class KZAxisRenderer;
class KZCircleRenderer;
class KZGridRenderer;
class MATimeModel;
class OVApplicationDashLineView;
class TimeModel;
namespace ui {
class DisplayLink;
class Label;
}

inline constexpr std::int64_t kBottomXInterval = 240;
inline constexpr std::int64_t kBottomXCount = 6;

class MinuteChart : public BaseChart {
  struct Token {
    explicit Token() = default;
  };

 public:
  using Points = std::vector<std::shared_ptr<TimeModel>>;
  static std::shared_ptr<MinuteChart> create(const ui::Rect& frame);
  MinuteChart(Token, const ui::Rect& frame);
  ~MinuteChart() override;

  // Style ---
  ui::Color lineColor = ui::Color::rgb255(197, 211, 234);
  ui::Color avgColor = ui::Color::rgb255(204, 156, 101);
  ui::Color gridColor = ui::Color::rgb255(225, 225, 225);
  ui::Color axisStringColor = ui::Color::rgb255(174, 177, 182);
  ui::Color posColor, negColor;  // the theme's rise and fall colours
  ui::Font axisFont = ui::Font::numberFont(10);
  ui::Color gradientLayerFillColor = ui::Color::rgb255(190, 206, 255, 0.3);
  std::uint64_t dirAxisSplitCount = 3;
  std::function<void(MinuteChart&)> onTapBlock;

  // Data ---
  void setMinuteTimeArray(const Points& points, std::int64_t totalCount);
  // A tick on the newest point: its price moved in place and no other point changed. Works out
  // that point alone (the others' prices are kept as numbers); drawChart then draws it.
  void lastMinuteTimeChanged();
  // A new point after the newest, the points before unchanged (the newest's price may have moved
  // in place). Reads the two alone; drawChart then draws it.
  void appendMinuteTime(const std::shared_ptr<TimeModel>& point);
  const Points& objTimeAry() const { return objTimeAry_; }
  const std::vector<std::shared_ptr<MATimeModel>>& objMATimeAry() const { return objMATimeAry_; }
  // The change axis and the range count from it: a close that arrives after the points redraws
  // them (a closed market sends no tick that would).
  void setPreClosePrice(const std::string& price);
  const std::string& preClosePrice() const { return preClosePrice_; }
  // -1 while unknown.
  std::int64_t quotationDecimalPlaces = -1;
  void setTrading(bool trading);

  void drawChart() override;

  // The cross-hair of a long press, by recogniser state; `location` in the cross-hair view.
  void longPressViewOnGesturer(ui::GestureRecognizerState state, ui::Point location);

  // Parts and what was computed ---
  const std::shared_ptr<CrissCrossQueryView>& queryPriceView() const { return queryPriceView_; }
  const std::shared_ptr<KZAxisRenderer>& leftRenderer() const { return leftRenderer_; }
  const std::shared_ptr<KZAxisRenderer>& rightRenderer() const { return rightRenderer_; }
  const std::shared_ptr<KZAxisRenderer>& bottomRenderer() const { return bottomRenderer_; }
  const std::shared_ptr<KZGridRenderer>& gridRenderer() const { return gridRenderer_; }
  const std::vector<std::string>& bottomTitleArray() const { return bottomTitleArray_; }
  double ratio() const { return ratio_; }
  double KTimeChartMaxPrice() const { return maxPrice_; }
  double KTimeChartMinPrice() const { return minPrice_; }
  // The drawn price line's points, in chart coordinates.
  const std::vector<ui::Point>& pricePoints() const { return pricePoints_; }
  const std::shared_ptr<OVApplicationDashLineView>& latestPriceDashLine() const { return latestPriceDashLine_; }
  const std::shared_ptr<ui::Label>& latestPriceLabel() const { return latestPriceLabel_; }
  ui::Rect lineRect() const;
  ui::Rect volumRect() const;
  void setFrame(const ui::Rect& frame);
  // Average of the points: the mean so far, then over the last 300.
  static std::vector<std::shared_ptr<MATimeModel>> getMAObjTimeArray(const Points& points);

 private:
  void build();
  double p_getPreClosePrice() const;
  void drawLines();
  void updateAxes();
  void updateLatestPriceDashLine();
  void updateQueryLayerWithPoint(ui::Point point);
  void p_hiddenQueryLayer();
  void displayAnimationCircle();
  // The price range and the scalers' range and line from prices_.
  void settlePriceRange();
  // Everything worked out from the points, the prices read from point `from` on (those before
  // are the same and kept).
  void settlePoints(std::size_t from);
  // The averages of getMAObjTimeArray over prices_ from `from` on (0, or the last one kept).
  void averagesFrom(std::size_t from);
  // Takes price i into the running `sum` and gives the average at i.
  static double averageStep(const std::vector<double>& prices, std::size_t i, double& sum);

  Points objTimeAry_;
  std::vector<double> prices_;  // of objTimeAry_, read once
  double averageSumBeforeLast_ = 0;  // the running sum of the averages before the last point
  std::vector<std::shared_ptr<MATimeModel>> objMATimeAry_;
  std::string preClosePrice_;
  std::int64_t totalCount_ = 0;
  double ratio_ = 0;
  double maxPrice_ = 0, minPrice_ = 0;
  std::vector<std::string> bottomTitleArray_;
  std::vector<ui::Point> pricePoints_, averagePoints_;
  std::shared_ptr<DLineScaler> lineScaler_, averageScaler_;
  std::shared_ptr<DBarScaler> barScaler_;
  std::shared_ptr<KZCanvas> backCanvas_, animationCanvas_, axisTextCanvas_;
  std::shared_ptr<KZGridRenderer> gridRenderer_;
  std::shared_ptr<KZAxisRenderer> bottomRenderer_, leftRenderer_, rightRenderer_;
  std::shared_ptr<KZCircleRenderer> priceCircle_, avgCircle_, circleGradeAnimation_;
  std::shared_ptr<CrissCrossQueryView> queryPriceView_;
  std::shared_ptr<OVApplicationDashLineView> latestPriceDashLine_;
  std::shared_ptr<ui::Label> latestPriceLabel_;
  std::unique_ptr<ui::DisplayLink> displayLink_;
  std::shared_ptr<foundation::Timer> hideTimer_;
  double base_ = 1;
};
