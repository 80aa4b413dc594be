#include "WITHDRAW/VW/OVApplicationWithdrawZotaAccountTypeTableViewCell.h"

#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaAccountTypeModel.h"

using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawZotaAccountTypeTableViewCell);

namespace {
const ui::Color kPillColor = ui::Color::hexOr("DDDDDD", ui::Color::black());
const ui::Color kPlainTextColor = ui::Color::hexOr("666666", ui::Color::black());
}  // namespace

void OVApplicationWithdrawZotaAccountTypeTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  bgView = std::make_shared<ui::View>();
  bgView->setBackgroundColor(kPillColor);
  bgView->setCornerRadius(22);
  textLable = labelWithText("Ordinary account type", ui::Font::systemFont(17),
                            OVApplicationThemeManager::sharedManager().titleColor, ui::TextAlignment::Center);
  contentView()->addSubview(bgView);
  contentView()->addSubview(textLable);
  ui::makeConstraints(*bgView, [](ui::ConstraintMaker& m) {
    m.center().equalTo(0);
    m.size().equalTo(ui::Size{262, 44});
  });
  ui::makeConstraints(*textLable, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(ui::anchor(bgView, A::CenterX));
    m.centerY().equalTo(ui::anchor(bgView, A::CenterY));
    m.width().lessThanOrEqualTo(240);
  });
}

void OVApplicationWithdrawZotaAccountTypeTableViewCell::setType(
    const std::shared_ptr<OVApplicationWithdrawZotaAccountTypeModel>& model) {
  type = model;
  textLable->setText(model ? model->accountTypeDesc : "");
}

void OVApplicationWithdrawZotaAccountTypeTableViewCell::selectCell(bool selected) {
  bgView->setHidden(!selected);
  textLable->setTextColor(selected ? OVApplicationThemeManager::sharedManager().titleColor : kPlainTextColor);
}
