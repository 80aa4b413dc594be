#include "USER/REWARD/VW/OVCustomerRewardHistoryTableViewCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/ML/OVCustomerRewardRecordModel.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"

OV_REGISTER_TABLE_CELL(OVCustomerRewardHistoryTableViewCell);

namespace {
using A = ui::LayoutAttribute;

std::shared_ptr<ui::Label> recordLabel(double size, const ui::Color& colour, ui::TextAlignment alignment) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(ui::Font::systemFont(size, ui::FontWeight::Medium));
  l->setTextColor(colour);
  l->setTextAlignment(alignment);
  return l;
}
}  // namespace

void OVCustomerRewardHistoryTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  sourceL = recordLabel(15, theme.titleColor, ui::TextAlignment::Left);
  amountL = recordLabel(15, theme.increasePriceTextColor, ui::TextAlignment::Right);
  expireL = recordLabel(13, OVApplicationThemeManager::textToneOn(colorWithHexString("999999").value_or(theme.subTitleColor), theme.backgroundColor),
                        ui::TextAlignment::Left);
  descL = recordLabel(13, theme.titleColor, ui::TextAlignment::Right);
  for (const auto& l : {sourceL, amountL, expireL, descL}) content->addSubview(l);
  auto amount = amountL, desc = descL, source = sourceL;
  amountL->setContentCompressionResistancePriority(750, ui::LayoutAxis::Horizontal);
  descL->setContentCompressionResistancePriority(750, ui::LayoutAxis::Horizontal);
  // A long remainder (an expired grant, a long language) and the expiry share the row: the
  // remainder takes at most half of what lies between the margins, and each shrinks rather than
  // losing words.
  expireL->setContentCompressionResistancePriority(250, ui::LayoutAxis::Horizontal);
  for (const auto& l : {expireL, descL}) {
    l->setAdjustsFontSizeToFitWidth(true);
    l->setMinimumScaleFactor(0.7);
  }
  ui::makeConstraints(*amountL, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-15);
    m.centerY().equalTo(ui::anchor(source, A::CenterY));
  });
  ui::makeConstraints(*sourceL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.top().equalTo(18);
    m.right().lessThanOrEqualTo(ui::anchor(amount, A::Left)).offset(-15);
  });
  ui::makeConstraints(*expireL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.top().equalTo(ui::anchor(source, A::Bottom)).offset(9);
    m.height().equalTo(17);
    m.bottom().equalTo(-13);
    m.right().lessThanOrEqualTo(ui::anchor(desc, A::Left)).offset(-15);
  });
  auto expire = expireL;
  ui::makeConstraints(*descL, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-15);
    m.centerY().equalTo(ui::anchor(expire, A::CenterY));
    m.width().lessThanOrEqualTo(ui::anchor(content, A::Width)).multipliedBy(0.5).offset(-22.5);
  });
}

void OVCustomerRewardHistoryTableViewCell::setModel(std::shared_ptr<OVCustomerRewardRecordModel> record) {
  model = std::move(record);
  if (!model) return;
  sourceL->setText(model->type);
  amountL->setText(ovRewardRecordAmount(*model));
  amountL->setTextColor(ovRewardRecordAmountColor(*model));
  expireL->setText(ovRewardRecordExpiry(*model));
  descL->setText(ovRewardRecordRemain(*model));
}
