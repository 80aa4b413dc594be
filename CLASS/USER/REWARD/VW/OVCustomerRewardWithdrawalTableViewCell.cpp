#include "USER/REWARD/VW/OVCustomerRewardWithdrawalTableViewCell.h"

#include "CATEGORY/NSString+Money.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/ML/OVCustomerRewardRecordModel.h"
#include "USER/REWARD/VW/OVCustomerRewardColumns.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"

OV_REGISTER_TABLE_CELL(OVCustomerRewardWithdrawalTableViewCell);

void OVCustomerRewardWithdrawalTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Font font = ui::Font::systemFont(13, ui::FontWeight::Medium);
  auto columns = ovRewardAddColumns(*contentView(), columnInset(), font, theme.titleColor, false);
  exchangeTimeL = columns[0];
  quantityL = columns[1];
  statusL = columns[2];
}

void OVCustomerRewardWithdrawalTableViewCell::setModel(std::shared_ptr<OVCustomerRewardWithdrawalRecordModel> record) {
  model = std::move(record);
  if (!model) return;
  exchangeTimeL->setText(ovRewardMillisecondsText(model->createTime, OVDateShown::day));
  quantityL->setText(ov_moneyText(model->money, "USD", "$0.00"));
  statusL->setText(model->statusText());
}
