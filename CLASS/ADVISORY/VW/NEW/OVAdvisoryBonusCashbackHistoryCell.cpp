#include "ADVISORY/VW/NEW/OVAdvisoryBonusCashbackHistoryCell.h"

#include "CATEGORY/OVCommon.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/ML/OVCustomerRewardRecordModel.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"

OV_REGISTER_TABLE_CELL(OVAdvisoryBonusCashbackHistoryCell);

void OVAdvisoryBonusCashbackHistoryCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  using A = ui::LayoutAttribute;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  amountLabel = std::make_shared<ui::Label>();
  const ui::Font number = OVCommon::numberFontWithFontName("Roboto-Bold", 18);
  amountLabel->setFont(number);
  amountLabel->setTextAlignment(ui::TextAlignment::Right);
  amountLabel->setContentCompressionResistancePriority(750, ui::LayoutAxis::Horizontal);
  contentView()->addSubview(amountLabel);
  const double lineHeight = number.lineHeight();
  ui::makeConstraints(*amountLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-15);
    m.top().equalTo(30 - (lineHeight - 18) / 2);
    m.height().equalTo(lineHeight);
  });
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  titleLabel->setTextColor(ovRewardHex("000613"));
  subtitleLabel = std::make_shared<ui::Label>();
  subtitleLabel->setFont(ui::Font::systemFont(14));
  subtitleLabel->setTextColor(ovRewardHex("000613"));
  timeLabel = std::make_shared<ui::Label>();
  timeLabel->setFont(ui::Font::systemFont(14));
  timeLabel->setTextColor(theme.subTitleColor_new_lighter);
  auto amount = amountLabel;
  ui::ViewPtr above;
  const struct {
    std::shared_ptr<ui::Label> label;
    double gap, height;
  } rows[] = {{titleLabel, 17, 20}, {subtitleLabel, 6, 18}, {timeLabel, 8, 18}};
  for (const auto& row : rows) {
    contentView()->addSubview(row.label);
    ui::makeConstraints(*row.label, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(15);
      m.right().equalTo(ui::anchor(amount, A::Left)).offset(-10);
      if (above) m.top().equalTo(ui::anchor(above, A::Bottom)).offset(row.gap);
      else m.top().equalTo(row.gap);
      m.height().equalTo(row.height);
    });
    above = row.label;
  }
}

void OVAdvisoryBonusCashbackHistoryCell::setModel(const OVCustomerRewardRecordModel& model) {
  titleLabel->setText(model.type);
  subtitleLabel->setText(ovRewardRecordRemain(model));
  timeLabel->setText(ovRewardRecordExpiry(model));
  amountLabel->setText(ovRewardRecordAmount(model));
  amountLabel->setTextColor(ovRewardRecordAmountColor(model));
}
