#include "TRADE/VW/OVTradeCapitalListCell.h"

#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/OVCommon.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/ML/OVTradeCapitalFLowModel.h"
#include "TRADE/VW/OVTradeCardRowKit.h"
#include "TRADE/VW/OVTradeCardText.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

using A = ui::LayoutAttribute;

void OVTradeCapitalListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  container = tradecard::addCard(*this);

  amountLabel = tradeCardLabel(OVCommon::numberFontWithFontName("Roboto-Medium", 16), theme.decreasePriceTextColor,
                                    ui::TextAlignment::Right);
  amountLabel->setContentCompressionResistancePriority(1000, ui::LayoutAxis::Horizontal);
  container->addSubview(amountLabel);
  ui::makeConstraints(*amountLabel, [](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    make.centerY().equalTo(0);
  });

  titleLabel = tradeCardLabel(ui::Font::systemFont(16, ui::FontWeight::Semibold), theme.titleColor_new,
                                   ui::TextAlignment::Left);
  // The server's description of the movement ("Withdrawal returned WD10001-1004"): a long one
  // shrinks a little to show whole, and past that is cut as a server text may be.
  titleLabel->setAdjustsFontSizeToFitWidth(true);
  titleLabel->setMinimumScaleFactor(0.8);
  ui::setAuditExemptions(*titleLabel, ui::AuditTruncatesServerValue);
  container->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.top().equalTo(13);
    make.right().lessThanOrEqualTo(ui::anchor(amountLabel, A::Left)).offset(-15);
  });

  timeLabel = tradeCardLabel(OVCommon::numberFontWithFontName("Roboto-Regular", 13),
                                  theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
  container->addSubview(timeLabel);
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(10);
    make.right().lessThanOrEqualTo(ui::anchor(amountLabel, A::Left)).offset(-15);
  });
}

void OVTradeCapitalListCell::setCapitalFlowModel(const std::shared_ptr<OVTradeCapitalFLowModel>& model) {
  if (!model) return;
  capitalFlowModel = model;
  auto& theme = OVApplicationThemeManager::sharedManager();
  amountLabel->setText(OVMarketsUtil::currencyString(model->amount));
  // Unlike a deal's profit, 0 and non-numbers fall here.
  amountLabel->setTextColor(OVMarketsUtil::compare(model->amount, "0") > 0 ? theme.increasePriceTextColor
                                                                           : theme.decreasePriceTextColor);
  titleLabel->setText(model->desc);
  timeLabel->setText(timeSpane(model->time));
}
