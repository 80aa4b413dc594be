#include "TRADE/VW/OVTradePositionDetailProfitCell.h"

#include "CATEGORY/NSString+Decimal.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "TRADE/ML/OVTradePositionModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OV_REGISTER_TABLE_CELL(OVTradePositionDetailProfitCell);

namespace {

std::shared_ptr<OVTitleValueView> detailProfitPart(const char* captionKey) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  return OVTitleValueView::initWithDirection(1, "", ui::Font::systemFont(14, ui::FontWeight::Medium), theme.titleColor,
                                             ui::TextAlignment::Center, OVLocalizedString(captionKey),
                                             ui::Font::systemFont(11, ui::FontWeight::Medium), theme.subTitleColor,
                                             ui::TextAlignment::Center);
}

bool detailProfitAboveZero(const std::string& amount) {
  return OVMarketsUtil::compare(amount.empty() ? "0" : amount, "0") > 0;
}

}  // namespace

void OVTradePositionDetailProfitCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& content = contentView();
  nameView = OVTitleValueView::initWithDirection(
      1, OVLocalizedString("Position_Profit"), ui::Font::systemFont(15, ui::FontWeight::Medium), theme.titleColor,
      ui::TextAlignment::Left, OVLocalizedString("Position_Detail_ProfitTips"),
      ui::Font::systemFont(10, ui::FontWeight::Medium), theme.subTitleColor, ui::TextAlignment::Left);
  profitLabel = std::make_shared<ui::Label>();
  profitLabel->setFont(ui::Font::boldSystemFont(20));
  profitLabel->setTextAlignment(ui::TextAlignment::Right);
  profitLabel->setTextColor(theme.titleColor);
  profitWithOutStorgeView = detailProfitPart("Position_Profit");
  swapView = detailProfitPart("Position_Swap");
  commissionView = detailProfitPart("Position_Commission");
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.titleColor.withAlpha(0.1));
  for (const auto& v : std::vector<ui::ViewPtr>{nameView, profitLabel, profitWithOutStorgeView, swapView,
                                                commissionView, line})
    content->addSubview(v);

  ui::makeConstraints(*nameView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(13);
    make.top().equalTo(content).offset(10);
    make.height().equalTo(35);
    make.width().equalTo(content).multipliedBy(0.5);
  });
  ui::makeConstraints(*profitLabel, [&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(nameView);
    make.right().equalTo(content).offset(-13);
  });
  ui::makeConstraints(*profitWithOutStorgeView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(10);
    make.top().equalTo(ui::anchor(nameView, ui::LayoutAttribute::Bottom)).offset(10);
    make.height().equalTo(35);
    make.bottom().equalTo(content).offset(-10);
  });
  ui::makeConstraints(*swapView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(profitWithOutStorgeView, ui::LayoutAttribute::Right)).offset(10);
    make.width().top().bottom().equalTo(profitWithOutStorgeView);
  });
  ui::makeConstraints(*commissionView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(swapView, ui::LayoutAttribute::Right)).offset(10);
    make.right().equalTo(content).offset(-10);
    make.width().top().bottom().equalTo(profitWithOutStorgeView);
  });
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(content);
    make.height().equalTo(0.5);
  });
}

void OVTradePositionDetailProfitCell::p_fill(const std::string& withoutSwap, const std::string& swap,
                                             const std::string& commission, const std::string& headline) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  profitWithOutStorgeView->titleLabel()->setText(OVMarketsUtil::currencyString(withoutSwap));
  swapView->titleLabel()->setText(OVMarketsUtil::currencyString(swap));
  commissionView->titleLabel()->setText(OVMarketsUtil::currencyString(commission));
  profitLabel->setText(OVMarketsUtil::currencyString(headline));
  profitLabel->setTextColor(detailProfitAboveZero(headline) ? theme.increasePriceTextColor
                                                             : theme.decreasePriceTextColor);
}

void OVTradePositionDetailProfitCell::setPositionModel(const std::shared_ptr<OVTradePositionModel>& position) {
  positionModel = position;
  if (!position) {
    p_fill("", "", "", "");
    return;
  }
  p_fill(position->u_profitWithOutStorage.text(), position->storage, position->commission, position->profit.text());
}

void OVTradePositionDetailProfitCell::setClosePositionDetailModel(
    const std::shared_ptr<OVTradeClosePositionDetailModel>& detail) {
  closePositionDetailModel = detail;
  if (!detail) {
    p_fill("", "", "", "");
    return;
  }
  const auto net = mx_decimalWithType(0, mx_decimalWithType(0, detail->profit, detail->commission).value_or("0"),
                                      detail->storage)
                       .value_or("");
  p_fill(detail->profit, detail->storage, detail->commission, net);
}
