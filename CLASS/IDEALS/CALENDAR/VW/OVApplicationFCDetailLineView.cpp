#include "IDEALS/CALENDAR/VW/OVApplicationFCDetailLineView.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Snapshot.h"
#include "CATEGORY/UIView+Style.h"
#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCScale.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPopupInset = 8, kPopupRow = 19, kPopupEdge = 4;

std::string twoDecimals(double v, const std::string& unit) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf + unit;
}

}  // namespace

// Popup ---

std::shared_ptr<OVApplicationFCDetailLinePopupView> OVApplicationFCDetailLinePopupView::initWithModel(
    std::shared_ptr<OVApplicationFCListModel> model) {
  auto popup = std::make_shared<OVApplicationFCDetailLinePopupView>();
  popup->model = model ? std::move(model) : std::make_shared<OVApplicationFCListModel>();
  popup->p_setupViews();
  return popup;
}

void OVApplicationFCDetailLinePopupView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  // E8ECEF at 65 % as it shows over the white chart, but opaque: the line and the axis labels
  // under the popup would cross its text.
  const ui::Color ground = colorWithHexString("F0F3F5").value_or(ui::Color::clear());
  setBackgroundColor(ground);
  setCorner(*this, 2);
  setUserInteractionEnabled(false);
  const ui::Font font = ui::Font::systemFont(11);
  const auto row = [&](const char* key, const ui::Color& titleColour, const std::string& value, const ui::Color& valueColour) {
    // The popup's grey ground is darker than the page: each colour darkened as far as it needs.
    auto v = OVTitleValueView::initWithDirection<OVTitleValueNewView>(
        0, OVLocalizedString(key) + ": ", font, OVApplicationThemeManager::textToneOn(titleColour, ground),
        ui::TextAlignment::Left, value, font, OVApplicationThemeManager::textToneOn(valueColour, ground),
        ui::TextAlignment::Right);
    addSubview(v);
    return v;
  };
  const auto time = model->u_eventTime();
  timeView = row("Home_Genius_Filter_Time", theme.subTitleColor_new,
                 time ? ov_dateText(*time, OVDateShown::day) : "--", theme.subTitleColor_new);
  actualView = row("Calendar_Current_Value", theme.titleColor_new, OVApplicationFCListModel::u_shownValue(model->u_actual()), model->u_actualColor());
  forecastView = row("Calendar_Forecast_Value", theme.titleColor_new, OVApplicationFCListModel::u_shownValue(model->u_forecast()), theme.titleColor_new);
  previousView = row("Calendar_Preview_Value", theme.titleColor_new, OVApplicationFCListModel::u_shownValue(model->u_previous()), theme.titleColor_new);

  double widest = 0;
  for (const auto& v : {timeView, actualView, forecastView, previousView})
    widest = std::max(widest, v->titleLabel()->intrinsicContentSize().width + v->valueLabel()->intrinsicContentSize().width);
  const double width = widest + 2 * kPopupInset;
  double y = kPopupEdge;
  for (const auto& v : {timeView, actualView, forecastView, previousView}) {
    v->setFrame({kPopupInset, y, widest, kPopupRow});
    y += kPopupRow;
  }
  setFrame({0, 0, width, y + kPopupEdge});
}

// Chart block ---

std::shared_ptr<OVApplicationFCDetailLineView> OVApplicationFCDetailLineView::initWithModel(
    std::shared_ptr<OVApplicationFCDetailModel> model) {
  auto view = std::make_shared<OVApplicationFCDetailLineView>();
  view->model = model ? std::move(model) : std::make_shared<OVApplicationFCDetailModel>();
  view->p_setupViews();
  return view;
}

void OVApplicationFCDetailLineView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = std::static_pointer_cast<OVApplicationFCDetailLineView>(shared_from_this());
  const double W = OVApplicationFCPortraitWidth();
  const double strip = W - 40;
  const auto& points = model->u_reverse_calendarEconomicRecordList;
  const std::size_t n = points.size();
  setBackgroundColor(theme.backgroundColor);
  setFrame({0, 0, W, kHeight});

  scrollView = std::make_shared<ui::ScrollView>(ui::Rect{20, 0, strip, kChartHeight});
  scrollView->setShowsHorizontalScrollIndicator(false);
  scrollView->setBounces(false);
  // The strip lies inside the page; the screen's safe area is not its business.
  scrollView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
  addSubview(scrollView);

  double chartWidth = 50 + 50 * double(n);
  itemWidth = 50;
  if (chartWidth < strip) {
    chartWidth = strip;
    if (n != 0) itemWidth = (strip - 50) / double(n);
  }
  chartView = std::make_shared<ui::LineChartView>(ui::Rect{0, 0, chartWidth, kChartHeight});
  scrollView->setContentSize({chartWidth, kChartHeight});

  ui::LineChartSeries series;
  series.lineWidth = 2;
  series.lineColor = theme.mainColor;
  series.pointDiameter = 8;
  series.pointColor = theme.mainColor;
  for (const auto& p : points) {
    series.values.push_back(OVApplicationFCLeadingNumber(p->actualNum));
    const auto t = p->u_eventTime();
    // A slot is narrower than a date with its year; the releases list below carries the years.
    chartView->xLabels.push_back(t ? ov_dateText(*t, OVDateShown::axisDay) : "");
  }
  chartView->series = {series};
  chartView->yAxisIntervals = 4;
  chartView->showHorizontalGridLines = true;
  chartView->gridColor = theme.separatorColor;
  chartView->yLabelFont = chartView->xLabelFont = OVCommon::numberFontWithFontName("Roboto-Regular", 10);
  chartView->yLabelColor = chartView->xLabelColor = theme.subTitleColor_new;
  const std::string unit = n ? points.front()->actualUnit.value_or("") : "";
  chartView->yLabelText = [unit](double v) { return twoDecimals(v, unit); };
  chartView->slotWidth = itemWidth;
  chartView->delegate = self;
  chartView->drawChart();
  scrollView->addSubview(chartView);
  if (chartWidth > strip) scrollView->setContentOffset({restingOffset(chartWidth - strip, strip), 0});
  // The scroll view reports offsets only now, so the initial position above closed nothing.
  scrollView->setDelegate(self);

  // The y labels stay put while the line scrolls under them: a picture of the margin, taken
  // while the chart still has its white background.
  yLabelView = std::make_shared<ui::ImageView>(
      mx_screenshotWithRect(*chartView, {0, 0, ui::LineChartView::kMargin, kChartHeight}));
  yLabelView->setFrame({20, 0, ui::LineChartView::kMargin, kChartHeight});
  addSubview(yLabelView);
  chartView->setBackgroundColor(ui::Color::clear());

  tipLabel = labelWithText("", ui::Font::systemFont(11), theme.subTitleColor_new, ui::TextAlignment::Right);
  auto tip = toAttrMWith(OVLocalizedString("Calendar_History_Trend") + ": " + OVLocalizedString("Calendar_Current_Value") + " ",
                         std::nullopt);
  appendImageWithImageName(tip, "icon_calendar_lineview_indicator", {0, 0, 12, 8});
  tipLabel->setAttributedText(tip);
  addSubview(tipLabel);
  ui::makeConstraints(*tipLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(self).offset(-20);
    m.height().equalTo(16);
    m.bottom().equalTo(self).offset(-12);
  });
}

// A long history opens at its newest end. There, the label of the slot that straddles the edge of
// the y-axis picture would show cut ("7-31"): the chart rests a few points short of its end
// instead, so every label in sight is whole and the newest one still fits on the right.
double OVApplicationFCDetailLineView::restingOffset(double end, double strip) const {
  double half = 0;
  ui::Label probe;
  probe.setFont(chartView->xLabelFont);
  for (const auto& text : chartView->xLabels) {
    probe.setText(text);
    half = std::max(half, probe.sizeThatFits({0, 0}).width / 2);
  }
  const double margin = ui::LineChartView::kMargin, n = double(chartView->xLabels.size());
  for (double back = 0; back < itemWidth && back <= end; back += 0.5) {
    const double offset = end - back;
    if (margin + (n - 0.5) * itemWidth - offset + half > strip) break;
    // The slot whose label lies nearest the picture's edge.
    const double slot = std::floor((offset) / itemWidth);
    const double centre = margin + (slot + 0.5) * itemWidth - offset;
    if (centre - half >= margin || centre + half <= margin) return offset;
  }
  return end;
}

void OVApplicationFCDetailLineView::lineChartDidTouchPoint(ui::LineChartView& chart, ui::Point location, int,
                                                           int pointIndex) {
  const auto& points = model->u_reverse_calendarEconomicRecordList;
  if (pointIndex < 0 || std::size_t(pointIndex) >= points.size()) return;
  p_removePopup();
  auto& theme = OVApplicationThemeManager::sharedManager();
  popupView = OVApplicationFCDetailLinePopupView::initWithModel(points[std::size_t(pointIndex)]);
  addSubview(popupView);
  const double W = bounds().width();
  const double offset = scrollView->contentOffset().x;
  const ui::Size size = popupView->frame().size;
  if (location.x - offset > (W - 40) / 2) {
    // Beside the fixed y labels, never over them.
    popupView->setFrame({{20 + ui::LineChartView::kMargin, 0}, size});
  } else {
    popupView->setFrame({{W - size.width, 0}, size});
  }
  dashView = OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(
      2, 2, colorWithHexStringOrClear("9FA3AB"), theme.backgroundColor, false);
  dashView->setFrame({ui::LineChartView::kMargin + (pointIndex + 0.5) * itemWidth, 0, 1,
                      chart.bounds().height() - ui::LineChartView::kMargin});
  scrollView->insertSubviewBelow(dashView, *chartView);
}

void OVApplicationFCDetailLineView::scrollViewDidScroll(ui::ScrollView&) { p_removePopup(); }

void OVApplicationFCDetailLineView::p_removePopup() {
  if (popupView) popupView->removeFromSuperview();
  if (dashView) dashView->removeFromSuperview();
  popupView = nullptr;
  dashView = nullptr;
}
