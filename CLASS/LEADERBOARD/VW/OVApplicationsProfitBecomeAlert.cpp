#include "LEADERBOARD/VW/OVApplicationsProfitBecomeAlert.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

// The key's text with its one "%@" replaced by `value`.
std::string formatted(const char* key, const std::string& value) {
  std::string text = OVLocalizedString(key);
  const auto at = text.find("%@");
  if (at != std::string::npos) text.replace(at, 2, value);
  return text;
}

ui::TextAttributes attributes(const ui::Font& font, const ui::Color& color) {
  ui::TextAttributes a;
  a.font = font;
  a.foregroundColor = color;
  return a;
}

// The content label's own style, for the parts that have none.
ui::TextAttributes contentStyle() {
  return attributes(ui::Font::systemFont(13), OVApplicationThemeManager::sharedManager().subTitleColor_new_lighter);
}

ui::TextAttributes titleStyle() {
  return attributes(ui::Font::systemFont(20, ui::FontWeight::Semibold), ui::Color::whiteColor());
}

}  // namespace

std::shared_ptr<OVApplicationsProfitBecomeAlert> OVApplicationsProfitBecomeAlert::viewWithModel(
    std::shared_ptr<const OVApplicationsProfitBecomeModel> model) {
  auto popup = std::make_shared<OVApplicationsProfitBecomeAlert>();
  popup->model = model ? std::move(model) : std::make_shared<OVApplicationsProfitBecomeModel>();
  popup->initWithFrame({});
  popup->p_setupViews();
  return popup;
}

ui::AttributedString OVApplicationsProfitBecomeAlert::titleText(const OVApplicationsProfitBecomeModel& m) {
  ui::AttributedString text = toAttrMWith(OVLocalizedString("Ranking_Profit_Popup_SubTitle"), titleStyle());
  ui::TextAttributes small = titleStyle();
  small.font = ui::Font::systemFont(12);
  text.append(toAttrMWith("\n\n" + formatted("Ranking_Profit_Popup_Content1", OVMarketsUtil::currencyString(m.profit)),
                          small));
  return text;
}

ui::AttributedString OVApplicationsProfitBecomeAlert::contentText(const OVApplicationsProfitBecomeModel& m) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  ui::AttributedString text = toAttrMWith(OVLocalizedString("Ranking_Profit_Popup_Content2") + "\n", contentStyle());
  ui::AttributedString rank = toAttrMWith(formatted("Ranking_Profit_Popup_Content3", m.ranking), contentStyle());
  // An empty rank would restyle nothing visible; the line stays as it is.
  if (!m.ranking.empty())
    changeWithText(rank, m.ranking, attributes(OVCommon::numberFontWithFontName("Roboto-BoldItalic", 36), theme.titleColor));
  text.append(rank);
  text.append(toAttrMWith("\n", contentStyle()));
  if (!m.reward.empty()) {
    const std::string amount = OVMarketsUtil::currencyString(m.reward);
    ui::AttributedString cash = toAttrMWith(formatted("Ranking_Profit_Popup_Content4_Cash", amount),
                                            attributes(ui::Font::systemFont(13), theme.titleColor_new));
    changeWithText(cash, amount, attributes(OVCommon::numberFontWithFontName("Roboto-Medium", 13), theme.mainTextColor));
    text.append(cash);
  }
  return text;
}

void OVApplicationsProfitBecomeAlert::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(theme.backgroundColor);
  setCornerRadius(12);
  setClipsToBounds(true);

  backgroudImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_rank_profit_alert_bg"));
  backgroudImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  backgroudImageView->setClipsToBounds(true);

  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named("icon_close"));
  closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->ov_dismissPopup();
  });

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(titleStyle().font.value());
  titleLabel->setTextColor(ui::Color::whiteColor());
  titleLabel->setTextAlignment(ui::TextAlignment::Left);
  titleLabel->setNumberOfLines(0);
  titleLabel->setAttributedText(titleText(*model));

  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setFont(ui::Font::systemFont(13));
  contentLabel->setTextColor(theme.subTitleColor_new_lighter);
  contentLabel->setTextAlignment(ui::TextAlignment::Center);
  contentLabel->setNumberOfLines(0);
  contentLabel->setAttributedText(contentText(*model));

  tradeButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Trade_Now"), theme.themeTextColor,
                                       ui::Font::systemFont(16, ui::FontWeight::Medium), [weak](ui::Button&) {
                                         if (auto s = weak.lock()) s->p_onTradeAction();
                                       });
  tradeButton->setBackgroundColor(theme.mainColor);
  tradeButton->setCornerRadius(4);
  tradeButton->setClipsToBounds(true);

  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{backgroudImageView, closeButton, titleLabel, contentLabel,
                                                       tradeButton})
    addSubview(v);

  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(20);
    make.top().equalTo(self).offset(20);
    make.width().equalTo(kWidth - 40);
    make.centerX().equalTo(self);
  });
  ui::makeConstraints(*backgroudImageView, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(self);
    make.width().equalTo(kWidth);
    make.bottom().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(10);
  });
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{20, 20});
    make.top().equalTo(self).offset(15);
    make.right().equalTo(self).offset(-15);
  });
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(20);
    make.centerX().equalTo(self);
    make.top().equalTo(ui::anchor(backgroudImageView, ui::LayoutAttribute::Bottom)).offset(30);
  });
  ui::makeConstraints(*tradeButton, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(42);
    make.left().equalTo(titleLabel);
    make.centerX().equalTo(self);
    make.top().equalTo(ui::anchor(contentLabel, ui::LayoutAttribute::Bottom)).offset(30);
    make.bottom().equalTo(self).offset(-25);
  });
  setFrame({frame().origin, {kWidth, ui::fittingHeight(*this, kWidth).value_or(0)}});
}

void OVApplicationsProfitBecomeAlert::p_onTradeAction() {
  auto dismiss = onDismissBlock();
  ov_dismissPopup([dismiss] {
    if (dismiss) dismiss();
    dispatch::main().after(kTradeRouteDelay, [] { OVRouter::openURLString("vuvuz://orv/app/main?tab=quotation", nullptr); });
  });
}
