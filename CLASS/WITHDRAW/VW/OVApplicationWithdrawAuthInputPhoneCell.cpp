#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputPhoneCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputNormalCell.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Views/Label.h"

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawAuthInputPhoneCell);

void OVApplicationWithdrawAuthInputPhoneCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(ui::Color::whiteColor());
  setBackgroundColor(ui::Color::whiteColor());
  const double width = ov_withdrawAuthCardWidth() - 2 * theme.xPadding;
  phoneInputView = OVApplicationPhoneInputView::create<OVApplicationPhoneInputView>({theme.xPadding, 6, width, 60});
  contentView()->addSubview(phoneInputView);
  bottomTextL = std::make_shared<ui::Label>(ui::Rect{theme.xPadding, 68, width, 14});
  bottomTextL->setText(OVLocalizedString("WithDraw_Auth_Basic_BankPhoneNumTip"));
  bottomTextL->setFont(ui::Font::systemFont(10));
  bottomTextL->setTextColor(theme.subTitleColor);
  bottomTextL->setTextAlignment(ui::TextAlignment::Left);
  bottomTextL->setNumberOfLines(0);
  contentView()->addSubview(bottomTextL);
  auto weak = foundation::weakSelf(this);
  phoneInputView->setInputValueChangeBlock([weak](const std::string& regionPhone, const std::string&, const std::string&) {
    if (auto self = weak.lock(); self && self->phoneChangeBlock) self->phoneChangeBlock(regionPhone);
  });
}
