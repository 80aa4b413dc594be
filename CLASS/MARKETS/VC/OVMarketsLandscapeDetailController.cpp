#include "MARKETS/VC/OVMarketsLandscapeDetailController.h"

#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/CHART/OVKLineTypeModel.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"

OVMarketsLandscapeDetailController::OVMarketsLandscapeDetailController(
    const OVMarketsSymbolModel& symbol, const std::shared_ptr<OVChartContainerView>& chartContent)
    : OVBaseMarketsDetailController(symbol) {
  if (!chartContent) return;
  if (const auto& selected = chartContent->timeView()->selectedTimeViewModel()) startCode_ = selected->code;
  openPrice_ = chartContent->openPrice();
}

std::shared_ptr<OVChartContainerView> OVMarketsLandscapeDetailController::createChartContentView() {
  auto chart = OVChartContainerView::initWithFrame(view()->bounds(), OVKLineTypeModel::defaultLineTypeArray(), 3);
  auto weak = foundation::weakSelf(this);
  chart->itemClickedBlock = [weak](OVChartContainerView&, const OVKLineTypeModel& period) {
    if (auto s = weak.lock()) s->updateKline(period.code, 0);
  };
  return chart;
}

void OVMarketsLandscapeDetailController::setupView() {
  auto root = view();
  chartContentView = createChartContentView();
  root->addSubview(chartContentView);
  auto chart = chartContentView;
  ui::makeConstraints(*chart, [&](ui::ConstraintMaker& make) { make.edges().equalTo(root); });
  if (!startCode_.empty()) chart->timeView()->changeQrnKLineViewsTimeModeOfTheCode(startCode_);
  chart->setOpenPrice(openPrice_);
  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named("icon_close"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->p_onCloseAction();
  });
  root->addSubview(closeButton);
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{44, 44});
    make.right().equalTo(root).offset(-10);
    make.top().equalTo(root).offset(10);
  });
  if (const auto& selected = chart->timeView()->selectedTimeViewModel()) updateKline(selected->code, 0);
}

void OVMarketsLandscapeDetailController::p_onCloseAction() {
  if (onCloseBlock_) onCloseBlock_();
  dismissViewController(false);
}
