#include "TOPUP/VW/OVApplicationTopupCapitalTableViewCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "ACCOUNT/ML/OVTradeCapitalModel.h"
#include "CATEGORY/UIView+Style.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OV_REGISTER_TABLE_CELL(OVApplicationTopupCapitalTableViewCell);

void OVApplicationTopupCapitalTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto shadow = makeShadowCarrier(backgroundColor(), theme.titleColor.withAlpha(0.1), 6, {0, 0}, 1);
  contentView()->addSubview(shadow);
  bgView = std::make_shared<ui::View>();
  bgView->setBackgroundColor(theme.backgroundColor);
  bgView->setCornerRadius(6);
  bgView->setClipsToBounds(true);
  contentView()->addSubview(bgView);
  for (const auto& v : {shadow, bgView})
    ui::makeConstraints(*v, [](ui::ConstraintMaker& make) {
      make.top().equalTo(5);
      make.bottom().equalTo(-5);
      make.left().equalTo(13);
      make.right().equalTo(-13);
    });

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Deposit_TradingAccount"));
  titleLabel->setFont(ui::Font::systemFont(16));
  titleLabel->setTextColor(theme.titleColor);
  bgView->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& make) { make.left().top().equalTo(15); });
  markLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 5, 0, 5}, OVLocalizedString("Deposit_TradingAccount"),
                                                  theme.themeTextColor, ui::Font::systemFont(12),
                                                  ui::TextAlignment::Center);
  markLabel->setBackgroundColor(theme.mainColor);
  markLabel->setCornerRadius(8);
  markLabel->setClipsToBounds(true);
  bgView->addSubview(markLabel);
  ui::makeConstraints(*markLabel, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    make.centerY().equalTo(titleLabel);
    make.height().equalTo(16);
  });

  const std::pair<std::shared_ptr<OVTitleValueView>*, const char*> columns[] = {
      {&totalProfitView, "Capital_TotalProfit"}, {&totalEquityView, "Capital_TotalEquity"},
      {&marginLevelView, "Capital_MarginLevel"}};
  const ui::TextAlignment aligns[] = {ui::TextAlignment::Left, ui::TextAlignment::Center, ui::TextAlignment::Right};
  std::shared_ptr<OVTitleValueView> previous;
  for (size_t i = 0; i < 3; ++i) {
    auto column = OVTitleValueView::initWithDirection(1, "--", ui::Font::boldSystemFont(14), theme.titleColor, aligns[i],
                                                      OVLocalizedString(columns[i].second),
                                                      ui::Font::systemFont(11, ui::FontWeight::Medium),
                                                      theme.titleColor.withAlpha(0.6), aligns[i]);
    bgView->addSubview(column);
    ui::makeConstraints(*column, [&](ui::ConstraintMaker& make) {
      make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(20);
      make.height().equalTo(35);
      make.bottom().equalTo(-15);
      if (previous) {
        make.left().equalTo(ui::anchor(previous, ui::LayoutAttribute::Right)).offset(10);
        make.width().equalTo(previous);
      } else {
        make.left().equalTo(15);
      }
      if (i == 2) make.right().equalTo(-15);
    });
    *columns[i].first = column;
    previous = column;
  }

  auto& manager = OVTradeAccountManager::shardManager();
  manager.addDelegate(std::static_pointer_cast<OVApplicationTopupCapitalTableViewCell>(shared_from_this()));
  onMTAccountManagerCapitalChanged(manager.capitalModel);
}

void OVApplicationTopupCapitalTableViewCell::onMTAccountManagerCapitalChanged(
    const std::shared_ptr<OVTradeCapitalModel>& capital) {
  const std::optional<std::string_view> profit =
      capital ? std::optional<std::string_view>(capital->floatProfitLoss) : std::nullopt;
  totalProfitView->titleLabel()->setText(OVMarketsUtil::currencyString(profit, "0.00"));
  totalProfitView->titleLabel()->setTextColor(OVMarketsUtil::currencyColor(profit, OVMarketsUtil::priceTextColors()));
  totalEquityView->titleLabel()->setText(
      OVMarketsUtil::currencyString(capital ? std::optional<std::string_view>(capital->equity) : std::nullopt, "0.00"));
  marginLevelView->titleLabel()->setText(OVMarketsUtil::marginLevelPercentFormmate(
      capital ? std::optional<std::string_view>(capital->marginLevel) : std::nullopt));
}
