#pragma once
// The trend chart of a release's detail page: the actual values of the indicator's past releases
// as a line in a horizontally scrolling strip, the y labels fixed over the strip's left edge (a
// picture of the chart's left margin), a legend under it, and for a touched point a dashed marker
// and a popup with that release's date and values, until the next touch or any scroll. Built
// once from the detail; main thread only.

#include "IDEALS/CALENDAR/ML/OVApplicationFCDetailModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/LineChartView.h"
#include "UIKit/Views/ScrollView.h"

#include <memory>

class OVApplicationDashLineView;
class OVTitleValueNewView;

// The popup of a touched point: time, actual, forecast and previous on four rows.
class OVApplicationFCDetailLinePopupView : public ui::View {
 public:
  static std::shared_ptr<OVApplicationFCDetailLinePopupView> initWithModel(std::shared_ptr<OVApplicationFCListModel> model);

  std::shared_ptr<OVApplicationFCListModel> model;
  std::shared_ptr<OVTitleValueNewView> timeView, actualView, forecastView, previousView;

 private:
  void p_setupViews();
};

class OVApplicationFCDetailLineView : public ui::View,
                                      public ui::LineChartViewDelegate,
                                      public ui::ScrollViewDelegate {
 public:
  static constexpr double kHeight = 196;
  static constexpr double kChartHeight = 162;

  static std::shared_ptr<OVApplicationFCDetailLineView> initWithModel(std::shared_ptr<OVApplicationFCDetailModel> model);

  void lineChartDidTouchPoint(ui::LineChartView& chart, ui::Point location, int lineIndex, int pointIndex) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

  std::shared_ptr<OVApplicationFCDetailModel> model;
  std::shared_ptr<ui::ScrollView> scrollView;
  std::shared_ptr<ui::LineChartView> chartView;
  std::shared_ptr<ui::ImageView> yLabelView;
  std::shared_ptr<ui::Label> tipLabel;
  std::shared_ptr<OVApplicationFCDetailLinePopupView> popupView;
  std::shared_ptr<OVApplicationDashLineView> dashView;
  double itemWidth = 50;

 private:
  void p_setupViews();
  void p_removePopup();
  // Where a chart wider than its strip rests at first: `end` (its newest end) or a little short of it.
  double restingOffset(double end, double strip) const;
};
