#include "TOPUP/VW/OVInitialTopupBottomView.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMMON/POPUP/OVBasePopup.h"
#include "Foundation/DecimalPatternFormat.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <cstdlib>

std::shared_ptr<OVInitialTopupBottomView> OVInitialTopupBottomView::init() {
  auto bar = std::make_shared<OVInitialTopupBottomView>();
  bar->p_setupViews();
  return bar;
}

void OVInitialTopupBottomView::p_setupViews() {
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), QDLDeviceInfo::safeAreaBottomAdapter(54)}});
  setBackgroundColor(ui::Color::whiteColor());

  const ui::Color blue = colorWithHexStringOrClear("3F56FE");
  depositB = ov_buttonInitWithTitle(OVLocalizedString("Capital_Deposit"), ui::Color::whiteColor(),
                                    ui::Font::boldSystemFont(15), [weak](ui::Button&) {
                                      auto s = weak.lock();
                                      if (s && s->depositBlock) s->depositBlock();
                                    });
  depositB->setBackgroundImage(mx_imageWithPureColor(blue, {146.5, 36.5}));
  depositB->setBackgroundImage(mx_imageWithPureColor(blue.withAlpha(0.5), {146.5, 36.5}), ui::ControlStateDisabled);
  depositB->setTitleColor(ui::Color::whiteColor().withAlpha(0.5), ui::ControlStateDisabled);
  depositB->setCornerRadius(4);
  depositB->setClipsToBounds(true);
  amountL = labelWithText(ov_moneyText("0"), ui::Font::systemFont(16, ui::FontWeight::Medium), colorWithHexStringOrClear("1A1D2F"),
                          ui::TextAlignment::Left);
  const ui::Color grey = colorWithHexStringOrClear("BEBEBE");
  cashL = labelWithText("", ui::Font::systemFont(11, ui::FontWeight::Medium), grey, ui::TextAlignment::Left);
  cashBackL = labelWithText("", ui::Font::systemFont(11, ui::FontWeight::Medium), grey, ui::TextAlignment::Left);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{depositB, amountL, cashL, cashBackL}) addSubview(v);

  using A = ui::LayoutAttribute;
  ui::makeConstraints(*depositB, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(146.5);
    m.height().equalTo(36.5);
    m.right().equalTo(self).offset(-20);
    m.top().equalTo(self).offset(9);
  });
  ui::makeConstraints(*amountL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.top().equalTo(self).offset(8);
    m.height().equalTo(20);
  });
  ui::makeConstraints(*cashL, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(15);
    m.left().equalTo(ui::anchor(amountL, A::Right)).offset(8);
    m.bottom().equalTo(amountL);
  });
  ui::makeConstraints(*cashBackL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(amountL);
    m.top().equalTo(ui::anchor(amountL, A::Bottom)).offset(4);
    m.height().equalTo(15);
    m.right().lessThanOrEqualTo(ui::anchor(depositB, A::Left)).offset(-5);
  });
}

void OVInitialTopupBottomView::setModel(std::shared_ptr<OVInitialTopupNoviceRechargeModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  amountL->setText(ov_moneyText(model_->money, "USD", "$0.00"));
  handle();
}

void OVInitialTopupBottomView::handle() {
  using A = ui::LayoutAttribute;
  auto self = shared_from_this();
  const std::string back = model_->bonus.empty() ? std::string("0.00") : model_->bonus;
  const std::string figure = ov_profitText(back, "USD", "$0.00");
  const std::string label = OVLocalizedString("Bonus_CashBack") + ": ";
  ui::AttributedString line(label + figure);
  ui::TextAttributes figureStyle;
  figureStyle.foregroundColor = colorWithHexStringOrClear("8E9DBC");
  line.addAttributes({label.size(), figure.size()}, figureStyle);
  cashBackL->setAttributedText(line);
  const bool showBack = std::strtod(model_->bonus.c_str(), nullptr) > 0;
  cashBackL->setHidden(!showBack);
  ui::remakeConstraints(*amountL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.height().equalTo(20);
    if (showBack)
      m.top().equalTo(self).offset(8);
    else
      m.centerY().equalTo(depositB);
  });
  cashL->setText(OVLocalizedString("Bonus_Cash_Bonus") + ": " + ov_profitText(model_->cashReward, "USD", "$0.00"));
  cashL->setTextColor(OVApplicationThemeManager::sharedManager().increasePriceColor);
  cashL->setHidden(false);
  (void)A::Top;
}

void OVInitialTopupBottomView::handleDepositButtonEnabled(bool enabled) { depositB->setEnabled(enabled); }
