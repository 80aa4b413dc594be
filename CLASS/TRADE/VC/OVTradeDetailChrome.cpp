#include "TRADE/VC/OVTradeDetailChrome.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UIViewController+Common.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/CHART/OVKLineTypeModel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "MARKETS/VC/OVBaseMarketsDetailController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradePositionDetailProfitCell.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/ActivityIndicatorView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/NavigationItem.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

void tradeDetailTitle(ui::ViewController& screen, const std::string& direction, const std::string& symbol,
                      const std::string& desc) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto label = std::make_shared<ui::Label>();
  label->setNumberOfLines(2);
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setTextColor(theme.titleColor);
  label->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  ui::TextAttributes first;
  first.font = label->font();
  first.foregroundColor = theme.titleColor;
  ui::TextAttributes second;
  second.font = ui::Font::systemFont(12);
  second.foregroundColor = theme.subTitleColor;
  ui::AttributedString text(OVMarketsUtil::sideStringWithDirection(direction) + " " + symbol, first);
  text.append(ui::AttributedString("\n" + desc, second));
  label->setAttributedText(text);
  label->sizeToFit();
  screen.navigationItem()->setTitleView(label);
  ov_addRightNormalButtonWithText(screen, OVLocalizedString("Tab_Markets"), [symbol, desc](ui::Button&) {
    OVMarketsUtil::pushQuotationDetailWithParams(boost::json::object{{"symbolCode", symbol}, {"desc", desc}});
  });
}

double tradeDetailChartHeight() {
  const auto size = ui::Screen::mainScreen().size();
  return std::min(size.width, size.height) * 250 / 375;
}

std::shared_ptr<OVTitleValueView> tradeDetailPricePair(const char* titleKey) {
  const auto& title = OVApplicationThemeManager::sharedManager().titleColor;
  return OVTitleValueView::initWithDirection(1, OVLocalizedString(titleKey), ui::Font::systemFont(12),
                                             title.withAlpha(0.7), ui::TextAlignment::Center, "",
                                             ui::Font::boldSystemFont(20), title, ui::TextAlignment::Center);
}

void tradeDetailLayoutPricePairs(ui::View& header, const ui::ViewPtr& left, const ui::ViewPtr& right) {
  auto self = header.shared_from_this();
  ui::makeConstraints(*left, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(15);
    make.top().equalTo(self).offset(5);
    make.bottom().equalTo(self).offset(-10);
  });
  ui::makeConstraints(*right, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(left, ui::LayoutAttribute::Right)).offset(15);
    make.right().equalTo(self).offset(-10);
    make.width().equalTo(left);
    make.top().bottom().equalTo(left);
  });
}

std::shared_ptr<ui::Button> tradeDetailBottomButton(const ui::Color& titleColor, const ui::Color& background,
                                                    std::function<void()> action) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = ov_buttonInitWithTitle(std::string(), titleColor, ui::Font::systemFont(16, ui::FontWeight::Medium),
                                       [action = std::move(action)](ui::Button&) { action(); });
  button->setBackgroundImage(mx_imageWithPureColor(background));
  button->setBackgroundImage(mx_imageWithPureColor(theme.titleColor.withAlpha(0.2)), ui::ControlStateDisabled);
  button->setCornerRadius(4);
  button->setClipsToBounds(true);
  return button;
}

void tradeDetailLayoutBottomButtons(ui::View& root, const std::shared_ptr<ui::Button>& left,
                                    const std::shared_ptr<ui::Button>& right) {
  root.addSubview(right);
  root.addSubview(left);
  const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(0);
  auto rootPtr = root.shared_from_this();
  ui::makeConstraints(*left, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(rootPtr).offset(30);
    make.width().equalTo(150);
    make.height().equalTo(36);
    make.bottom().equalTo(rootPtr).offset(-bottom);
  });
  ui::makeConstraints(*right, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(rootPtr).offset(-30);
    make.width().equalTo(150);
    make.height().equalTo(36);
    make.bottom().equalTo(left);
  });
}

void tradeDetailLayoutChartPage(ui::View& root, const ui::ViewPtr& header, const ui::ViewPtr& chart,
                                const std::shared_ptr<ui::TableView>& table, const ui::ViewPtr& buttonsTop) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto rootPtr = root.shared_from_this();
  root.addSubview(table);
  root.addSubview(chart);
  root.addSubview(header);
  ui::makeConstraints(*header, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(rootPtr);
    make.height().equalTo(70);
  });
  ui::makeConstraints(*chart, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(rootPtr);
    make.top().equalTo(ui::anchor(header, ui::LayoutAttribute::Bottom));
    make.height().equalTo(tradeDetailChartHeight());
  });
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(rootPtr);
    make.top().equalTo(ui::anchor(chart, ui::LayoutAttribute::Bottom));
    make.bottom().equalTo(ui::anchor(buttonsTop, ui::LayoutAttribute::Top));
  });
  table->setEstimatedRowHeight(44);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.titleColor.withAlpha(0.1));
  root.addSubview(line);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(rootPtr);
    make.top().equalTo(ui::anchor(chart, ui::LayoutAttribute::Bottom));
    make.height().equalTo(1);
  });
}

std::shared_ptr<OVChartContainerView> tradeDetailChart(OVBaseMarketsDetailController& screen) {
  const ui::Rect frame{0, 70, screen.view()->bounds().width(), tradeDetailChartHeight()};
  auto chart = OVChartContainerView::initWithFrame(frame, OVKLineTypeModel::defaultLineTypeArray(), 0);
  std::weak_ptr<OVBaseMarketsDetailController> weak =
      std::dynamic_pointer_cast<OVBaseMarketsDetailController>(screen.shared_from_this());
  chart->eventBlock = [](OVChartContainerView&, int64_t) {};
  chart->itemClickedBlock = [weak](OVChartContainerView&, const OVKLineTypeModel& period) {
    auto s = weak.lock();
    if (s && !period.isTLine) s->updateKline(period.code, 0);
  };
  chart->lineChart()->RefreshBlock = [weak] {
    if (auto s = weak.lock()) s->refreshMoreKlineData();
  };
  return chart;
}

void tradeDetailAddChartSpinner(OVBaseMarketsDetailController& screen, const ui::ViewPtr& chart) {
  auto spinner = screen.indicatorView();
  chart->addSubview(spinner);
  ui::makeConstraints(*spinner, [&](ui::ConstraintMaker& make) { make.center().equalTo(chart); });
  spinner->setHidden(true);
}

void tradeDetailPinHeader(ui::ViewController& screen, const ui::ViewPtr& header, double& placedAt) {
  const double top = screen.safeAreaInsets().top;
  if (!header || top == placedAt) return;
  placedAt = top;
  auto root = screen.view();
  ui::updateConstraints(*header, [&](ui::ConstraintMaker& make) { make.top().equalTo(root).offset(top); });
  root->setNeedsLayout();
}

ui::TableViewCellPtr tradeDetailRowCell(ui::TableView& table, const std::string& titleKey, const std::string& value) {
  static const char* const kRowCell = "OVApplicationBaseTableViewCell";
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = table.dequeueReusableCellWithIdentifier(kRowCell);
  if (!cell) {
    cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Value1, kRowCell);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(theme.backgroundColor);
    cell->textLabel()->setFont(ui::Font::systemFont(13));
    cell->textLabel()->setTextColor(theme.subTitleColor);
    cell->detailTextLabel()->setFont(ui::Font::systemFont(13));
    cell->detailTextLabel()->setTextColor(theme.titleColor);
  }
  cell->textLabel()->setText(OVLocalizedString(titleKey));
  cell->detailTextLabel()->setText(value);
  // A reused row measured its labels for the texts it had.
  cell->setNeedsLayout();
  return cell;
}

std::shared_ptr<OVTradePositionDetailProfitCell> tradeDetailProfitCell(ui::TableView& table) {
  if (auto cell = std::dynamic_pointer_cast<OVTradePositionDetailProfitCell>(
          table.dequeueReusableCellWithIdentifier(OVTradePositionDetailProfitCell::cellID())))
    return cell;
  return ui::ReusableView::create<OVTradePositionDetailProfitCell>(ui::TableViewCellStyle::Default,
                                                                  OVTradePositionDetailProfitCell::cellID());
}
