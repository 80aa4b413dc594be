#include "USER/LOGIN/VW/POPUP/OVApplicationQuitRegisterPopup.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {
using A = ui::LayoutAttribute;
constexpr double kWidth = 315;
}  // namespace

bool OVApplicationQuitRegisterPopup::shouldShowOn(const ui::ViewControllerPtr& controller) {
  OVBasePopup::create<OVApplicationQuitRegisterPopup>()->ov_showAlertPopupOn(controller);
  return true;
}

std::string OVApplicationQuitRegisterPopup::totalBonusAmount() {
  const auto& bonus = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel;
  return mx_decimalNumberString(bonus ? std::optional<std::string_view>(bonus->totalWelcomeBonus) : std::nullopt);
}

void OVApplicationQuitRegisterPopup::setupViews() {
  OVBasePopup::setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);

  container = std::make_shared<ui::View>();
  container->setBackgroundColor(ui::Color::hexOr("EFF8FF", theme.backgroundColor));
  container->setCornerRadius(16);
  container->setClipsToBounds(true);
  addSubview(container);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("New_User_Reward_Give_Up"));
  titleLabel->setFont(OVCommon::numberFontWithFontName("FZDHTJW--GB1-0", 21));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(0);

  imageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quit_register"));

  rewardLabel = std::make_shared<ui::Label>();
  rewardLabel->setTextAlignment(ui::TextAlignment::Center);
  rewardLabel->setAdjustsFontSizeToFitWidth(true);
  ui::TextAttributes digits;
  digits.font = OVCommon::numberFontWithFontName("Roboto-Bold", 26);
  digits.foregroundColor = theme.mainTextColor;
  ui::AttributedString reward = toAttrMWith(ov_moneyText(totalBonusAmount()), digits);
  ui::TextAttributes dollar = digits;
  dollar.font = OVCommon::numberFontWithFontName("Roboto-Regular", 13);
  changeWithText(reward, ov_moneyUnitText("USD"), dollar);
  rewardLabel->setAttributedText(reward);

  rewardTextLabel = std::make_shared<ui::Label>();
  rewardTextLabel->setText(OVLocalizedString("New_User_Reward"));
  rewardTextLabel->setFont(OVCommon::numberFontWithFontName("HarmonyOS_Sans_Bold", 15));
  rewardTextLabel->setTextColor(theme.mainTextColor);
  rewardTextLabel->setTextAlignment(ui::TextAlignment::Center);
  rewardTextLabel->setNumberOfLines(0);

  continueButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Continue"), theme.themeTextColor,
                                          ui::Font::systemFont(16, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                            if (auto s = weak.lock()) s->ov_dismissPopup();
                                          });
  continueButton->setBackgroundColor(theme.mainColor);
  continueButton->setCornerRadius(20);

  cancelButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Giveup"), theme.subTitleColor_new_lighter,
                                        ui::Font::systemFont(16, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                          auto s = weak.lock();
                                          if (!s) return;
                                          s->ov_dismissPopup([] {
                                            auto top = OVRouter::currentViewController();
                                            if (auto* navigation = top ? top->navigationController() : nullptr)
                                              navigation->popViewController(true);
                                          });
                                        });
  const ui::Size cancelSize = cancelButton->sizeThatFits({kWidth, 24});

  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{titleLabel, imageView, continueButton, cancelButton})
    container->addSubview(v);
  imageView->addSubview(rewardLabel);
  imageView->addSubview(rewardTextLabel);

  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.edges().equalTo(self);
    m.width().equalTo(kWidth);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(container).offset(20);
    m.centerX().equalTo(container);
    m.left().greaterThanOrEqualTo(container).offset(20);
  });
  ui::makeConstraints(*imageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{272, 97});
    m.centerX().equalTo(container);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(18);
  });
  ui::makeConstraints(*rewardLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(imageView).offset(18);
    m.width().equalTo(79);
    m.centerY().equalTo(imageView).offset(-10);
  });
  ui::makeConstraints(*rewardTextLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(imageView).offset(-18);
    m.width().equalTo(147);
    m.centerY().equalTo(imageView).offset(-10);
  });
  ui::makeConstraints(*continueButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{200, 40});
    m.centerX().equalTo(container);
    m.top().equalTo(ui::anchor(imageView, A::Bottom)).offset(10);
  });
  ui::makeConstraints(*cancelButton, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(cancelSize.width);
    m.height().equalTo(24);
    m.centerX().equalTo(container);
    m.top().equalTo(ui::anchor(continueButton, A::Bottom)).offset(10);
    m.bottom().equalTo(container).offset(-16);
  });
  setFrame({frame().origin, {kWidth, ui::fittingHeight(*this, kWidth).value_or(0)}});
}
