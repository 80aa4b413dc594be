#include "ACCOUNT/VW/OVApplicationTradingProfitPopup.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {
constexpr double kProfitPopupWidth = 320;
const char* const kProfitPopupHighlight = "0BB8E0";
}  // namespace

std::shared_ptr<OVApplicationTradingProfitPopup> OVApplicationTradingProfitPopup::viewWithModel(
    const OVTradePositionModel& model) {
  auto popup = std::make_shared<OVApplicationTradingProfitPopup>();
  popup->position = std::make_shared<OVTradePositionModel>(model);
  popup->initWithFrame({});
  popup->p_setupViews();
  return popup;
}

std::string OVApplicationTradingProfitPopup::profitText(const OVTradePositionModel& p) {
  return "+" + OVMarketsUtil::currencyString(p.profit.text());
}

std::string OVApplicationTradingProfitPopup::equityText() {
  const auto& capital = OVTradeAccountManager::shardManager().capitalModel;
  return ov_moneyText(capital && !capital->equity.empty() ? capital->equity : std::string("0"));
}

void OVApplicationTradingProfitPopup::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  const auto& p = *position;

  p_addCard(false);

  backgroundCard = std::make_shared<ui::View>();
  backgroundCard->setBackgroundColor(theme.backgroundColor);
  backgroundCard->setCornerRadius(13);
  auto ribbon = std::make_shared<ui::ImageView>();
  ribbon->setImage(ui::Image::named("icon_trade_profit_background"));
  backgroundCard->addSubview(ribbon);
  container->addSubview(backgroundCard);

  topLabel = std::make_shared<ui::Label>();
  const std::string side = OVLocalizedString(p.direction == "BUY" ? "Deal_Buy" : "Deal_Sell");
  topLabel->setText(side + " " + ov_lotsWithUnitText(p.volume) + " " + p.symbol);
  topLabel->setFont(ui::Font::systemFont(13));
  topLabel->setTextColor(ui::Color::whiteColor());
  topLabel->setTextAlignment(ui::TextAlignment::Center);
  topLabel->setAdjustsFontSizeToFitWidth(true);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Trade_Profit_Title"));
  titleLabel->setFont(ui::Font::systemFont(14));
  titleLabel->setTextColor(OVApplicationThemeManager::textToneOn(ui::Color::hexOr(kProfitPopupHighlight, theme.mainColor), theme.backgroundColor));
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(0);

  profitLabel = std::make_shared<ui::Label>();
  profitLabel->setFont(OVCommon::numberFontWithFontName("Roboto-Bold", 36));
  profitLabel->setTextColor(theme.titleColor);
  profitLabel->setTextAlignment(ui::TextAlignment::Center);
  profitLabel->setNumberOfLines(0);
  const std::string profit = profitText(p);
  ui::AttributedString profitString = toAttrMWith(profit, std::nullopt);
  if (profit.find("+$") != std::string::npos) {
    ui::TextAttributes small;
    small.font = OVCommon::numberFontWithFontName("Roboto-Regular", 20);
    small.foregroundColor = theme.titleColor;
    changeWithText(profitString, "+$", small);
  }
  profitLabel->setAttributedText(profitString);

  subtitleLabel = std::make_shared<ui::Label>();
  subtitleLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  subtitleLabel->setTextColor(theme.titleColor_new);
  subtitleLabel->setTextAlignment(ui::TextAlignment::Center);
  subtitleLabel->setNumberOfLines(0);
  subtitleLabel->setAttributedText(p_sentenceWithAmount("Trade_Profit_SubTitle", equityText(), subtitleLabel->font()));

  depositButton = p_depositButton();

  noTipButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_No_Nore_Tip"), theme.subTitleColor_new,
                                       ui::Font::systemFont(14, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                         if (auto s = weak.lock()) s->p_onNoTipAction();
                                       });
  closeButton = p_closeCross("icon_trade_profit_close");

  for (const auto& v : std::vector<ui::ViewPtr>{topLabel, titleLabel, profitLabel, subtitleLabel, depositButton,
                                                noTipButton, closeButton})
    container->addSubview(v);

  p_pinCard(kProfitPopupWidth);
  ui::makeConstraints(*backgroundCard, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(container);
    make.bottom().equalTo(container).offset(-60);
  });
  const auto& card = backgroundCard;
  ui::makeConstraints(*ribbon, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{156, 25});
    make.top().equalTo(card);
    make.centerX().equalTo(card);
  });
  ui::makeConstraints(*topLabel, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{120, 15});
    make.centerX().equalTo(container);
    make.centerY().equalTo(ribbon);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(container).offset(62);
    make.right().equalTo(container).offset(-62);
    make.top().equalTo(ui::anchor(topLabel, ui::LayoutAttribute::Bottom)).offset(20);
  });
  ui::makeConstraints(*profitLabel, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(titleLabel);
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(12);
  });
  ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(titleLabel);
    make.top().equalTo(ui::anchor(profitLabel, ui::LayoutAttribute::Bottom)).offset(12);
  });
  ui::makeConstraints(*depositButton, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{196, 44});
    make.centerX().equalTo(container);
    make.top().equalTo(ui::anchor(subtitleLabel, ui::LayoutAttribute::Bottom)).offset(25);
  });
  ui::makeConstraints(*noTipButton, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(20);
    make.centerX().equalTo(container);
    make.top().equalTo(ui::anchor(depositButton, ui::LayoutAttribute::Bottom)).offset(9);
  });
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{24, 24});
    make.centerX().equalTo(container);
    make.top().equalTo(ui::anchor(noTipButton, ui::LayoutAttribute::Bottom)).offset(56);
    make.bottom().equalTo(container).offset(-15);
  });
  p_fitToCard(kProfitPopupWidth);
}

void OVApplicationTradingProfitPopup::p_onNoTipAction() {
  ov_dismissPopup();
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setBool(true, appendUserID(kNotShowProfitAlertKey));
  defaults.synchronize();
}
