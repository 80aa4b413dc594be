#include "TOPUP/VW/OVApplicationTopupRecordListTableViewCell.h"

#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationBaseTransferModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OV_REGISTER_TABLE_CELL(OVApplicationTopupRecordListTableViewCell);

namespace {

constexpr double kRecordRowHeight = 26;
constexpr double kRecordInset = 15;
const ui::Color kRecordStatusRed = ui::Color::rgb255(243, 0, 11);
const ui::Color kRecordStatusGreen = ui::Color::rgb255(0, 177, 95);

bool isClosedStatus(int64_t status) { return status == 5 || status == 6 || status == 7; }

// "Record_Amend" while the order waits on the customer, "Record_Examine" once it passed; none after.
const char* checkTitleKey(int64_t status) {
  if (status == 1 || status == 2) return "Record_Amend";
  if (status == 3 || status == 4) return "Record_Examine";
  return nullptr;
}

}  // namespace

void OVApplicationTopupRecordListTableViewCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  pinCardForSelfSizing();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ui::View& card = *bgView;

  std::shared_ptr<ui::View> above;
  for (const char* key : {"Deposit_TopUpAmount", "Deposit_ActualAmountPaid", "Record_OrderStartTime", "Record_OrderNo"}) {
    auto row = OVTitleValueView::initWithFrame({});
    row->setTitleLabelWidthPercent(0.6);
    row->titleLabel()->setFont(ui::Font::systemFont(13));
    row->titleLabel()->setTextColor(theme.subTitleColor);
    row->titleLabel()->setTextAlignment(ui::TextAlignment::Left);
    row->valueLabel()->setFont(ui::Font::systemFont(13));
    row->valueLabel()->setTextColor(theme.titleColor);
    row->valueLabel()->setTextAlignment(ui::TextAlignment::Left);
    row->titleLabel()->setText(OVLocalizedString(key));
    card.addSubview(row);
    ui::makeConstraints(*row, [&](ui::ConstraintMaker& make) {
      if (above)
        make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom));
      else
        make.top().equalTo(10);
      make.left().equalTo(kRecordInset);
      make.right().equalTo(-kRecordInset);
      make.height().equalTo(kRecordRowHeight);
    });
    mArray.push_back(row);
    above = row;
  }
  amountView = mArray[0];
  actualAmountView = mArray[1];
  orderTimeView = mArray[2];
  orderNumView = mArray[3];

  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.titleColor.withAlpha(0.1));
  card.addSubview(line);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom)).offset(10);
    make.left().equalTo(kRecordInset);
    make.right().equalTo(-kRecordInset);
    make.height().equalTo(1);
  });

  statusLable = std::make_shared<ui::Label>();
  statusLable->setFont(ui::Font::systemFont(14));
  card.addSubview(statusLable);

  auto weak = foundation::weakSelf(this);
  checkButton = ov_buttonInitWithTitle("", theme.themeTextColor, ui::Font::systemFont(13), [weak](ui::Button& sender) {
    if (auto self = weak.lock()) self->p_onCheckAction(sender);
  });
  checkButton->setBackgroundColor(theme.mainColor);
  checkButton->setCornerRadius(6);
  checkButton->setClipsToBounds(true);
  card.addSubview(checkButton);
  ui::makeConstraints(*checkButton, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(line, ui::LayoutAttribute::Bottom)).offset(10);
    make.right().equalTo(-kRecordInset);
    make.width().equalTo(88);
    make.height().equalTo(32);
    make.bottom().equalTo(-10);
  });
  ui::makeConstraints(*statusLable, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(kRecordInset);
    make.right().equalTo(ui::anchor(checkButton, ui::LayoutAttribute::Left)).offset(-10);
    make.centerY().equalTo(checkButton);
  });
}

void OVApplicationTopupRecordListTableViewCell::setRecordModel(std::shared_ptr<OVApplicationBaseTransferModel> model) {
  recordModel_ = std::move(model);
  if (!recordModel_) return;
  const auto& order = *recordModel_;
  amountView->valueLabel()->setText(ov_moneyText(order.u_orderRecharge(), OVMarketsUtil::USDCurrencyString()));
  actualAmountView->valueLabel()->setText(ov_moneyText(order.u_orderMoney(), order.currencyType));
  orderTimeView->valueLabel()->setText(order.createTime > 0 ? timeSpane(order.createTime) : "");
  orderNumView->valueLabel()->setText(order.orderNo);

  statusLable->setText(order.remittanceStatusName);
  statusLable->setTextColor(OVApplicationThemeManager::textToneOn(isClosedStatus(order.u_remitStatus) ? kRecordStatusRed : kRecordStatusGreen, ui::Color::whiteColor()));
  const char* key = checkTitleKey(order.u_remitStatus);
  checkButton->setTitle(key ? OVLocalizedString(key) : "");
  checkButton->setHidden(!key);
}

void OVApplicationTopupRecordListTableViewCell::p_onCheckAction(ui::Button&) {
  if (onCheckActionBlock) onCheckActionBlock();
}
