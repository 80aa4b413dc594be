#include "MARKETS/VW/OVTradeActivePositionSuccessAlert.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {
constexpr double kWidth = 315;
}

std::string OVTradeActivePositionSuccessAlert::bonusAmountText() {
  const auto& bonus = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel;
  return ov_moneyText(bonus ? bonus->firstDepositMaxCashBonus : std::string(), "USD", "$0.00");
}

void OVTradeActivePositionSuccessAlert::setupViews() {
  OVBasePopup::setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);

  p_addCard(true, 13);

  imageView = std::make_shared<ui::ImageView>();
  imageView->setImage(ui::Image::named("icon_open_position_success_image"));
  closeButton = p_closeCross("icon_open_position_success_close");

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Open_Position_Success_Title"));
  titleLabel->setFont(OVCommon::numberFontWithFontName("HarmonyOS_Sans_Bold", 21));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(0);

  subtitleLabel = std::make_shared<ui::Label>();
  subtitleLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
  subtitleLabel->setTextColor(ui::Color::hexOr("9B9B9B", theme.subTitleColor));
  subtitleLabel->setTextAlignment(ui::TextAlignment::Center);
  subtitleLabel->setNumberOfLines(0);
  subtitleLabel->setAttributedText(
      p_sentenceWithAmount("Open_Position_Success_SubTitle", bonusAmountText(), subtitleLabel->font()));

  depositButton = p_depositButton();

  orderButton = ov_buttonInitWithTitle(OVLocalizedString("Open_Position_Success_Order"), theme.titleColor,
                                       ui::Font::systemFont(14, ui::FontWeight::Medium), [weak](ui::Button&) {
                                         if (auto s = weak.lock()) s->p_onOrderAction();
                                       });
  ov_addTrailingChevron(*orderButton);

  for (const auto& v : std::vector<ui::ViewPtr>{imageView, closeButton, titleLabel, subtitleLabel, depositButton,
                                                orderButton})
    container->addSubview(v);

  p_pinCard(kWidth);
  p_pinTopPicture(*imageView, 182);
  p_pinCloseCrossTopRight(*closeButton);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(container).offset(20);
    make.right().equalTo(container).offset(-20);
    make.top().equalTo(ui::anchor(imageView, ui::LayoutAttribute::Bottom)).offset(20);
  });
  ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(titleLabel);
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(8);
  });
  ui::makeConstraints(*depositButton, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{197, 44});
    make.centerX().equalTo(container);
    make.top().equalTo(ui::anchor(subtitleLabel, ui::LayoutAttribute::Bottom)).offset(25);
  });
  ui::makeConstraints(*orderButton, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(20);
    make.centerX().equalTo(container);
    make.top().equalTo(ui::anchor(depositButton, ui::LayoutAttribute::Bottom)).offset(12);
    make.bottom().equalTo(container).offset(-18);
  });
  // The last gap fixes the card's height; the presenter sizes the alert from its bounds.
  p_fitToCard(kWidth);
}

void OVTradeActivePositionSuccessAlert::p_onOrderAction() {
  ov_dismissPopup([] {
    auto* navigation = OVCommon::currentNavigationViewController();
    std::weak_ptr<ui::ViewController> stack;
    if (navigation) stack = std::static_pointer_cast<ui::ViewController>(navigation->shared_from_this());
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/main") + "?tab=trade&type=hold", nullptr);
    dispatch::main().after(0.5, [stack] {
      if (auto s = std::dynamic_pointer_cast<ui::NavigationController>(stack.lock())) s->popToRootViewController(true);
    });
  });
}
