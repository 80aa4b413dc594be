#include "TOPUP/VW/OVTransferReveiverInfoItemCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVFundsCopyButton.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/Pasteboard.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVTransferReveiverInfoItemCell);

void OVTransferReveiverInfoItemCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double x = theme.xPadding;
  ui::View& content = *contentView();

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(13));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setNumberOfLines(1);
  content.addSubview(titleLabel);

  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setFont(ui::Font::systemFont(13));
  contentLabel->setTextColor(theme.titleColor.withAlpha(0.6));
  contentLabel->setNumberOfLines(2);
  contentLabel->setAdjustsFontSizeToFitWidth(true);
  content.addSubview(contentLabel);

  cpyButton = ov_fundsCopyButton();
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*cpyButton, ui::ControlEventTouchUpInside, [weak](ui::Button& sender) {
    if (auto self = weak.lock()) self->p_onCopyButtonAction(sender);
  });
  content.addSubview(cpyButton);

  const double copyWidth = cpyButton->sizeThatFits({200, 16}).width;
  ui::makeConstraints(*cpyButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-x);
    make.width().equalTo(copyWidth);
    make.height().equalTo(16);
    make.centerY().equalTo(ui::anchor(contentLabel, ui::LayoutAttribute::CenterY));
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(5);
    make.height().equalTo(17);
    make.left().equalTo(x);
    make.right().equalTo(ui::anchor(cpyButton, ui::LayoutAttribute::Left)).offset(-x);
  });
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(4);
    make.left().right().equalTo(titleLabel);
  });
}

void OVTransferReveiverInfoItemCell::setTitle(const std::string& title) {
  title_ = title;
  titleLabel->setText(title);
}

void OVTransferReveiverInfoItemCell::setValue(const std::string& value) {
  value_ = value;
  contentLabel->setText(value);
}

void OVTransferReveiverInfoItemCell::p_onCopyButtonAction(ui::Button&) {
  // An empty copy would tell the customer they have account details they do not have.
  if (value_.empty()) return;
  ui::Pasteboard::generalPasteboard().setString(value_);
  ov_showHUDSuccess(OVLocalizedString("Msg_CopySuccess"));
}
