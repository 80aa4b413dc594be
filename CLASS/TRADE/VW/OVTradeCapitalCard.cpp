#include "TRADE/VW/OVTradeCapitalCard.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+TextSize.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIView+LSCore.h"
#include "COMMON/POPUP/OVApplicationCommonTextSheetView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradeImages.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kPlaceholder = "-- --";
constexpr const char* kMarginLevelTitle = "Capital_MarginLevel";

double shortSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

std::string money(const std::string& amount) { return OVMarketsUtil::currencyString(amount, kPlaceholder); }

// A figure sizes its value to the text, and the value shrinks to fit the width it was given: a
// text of another width lays the figure out again ("-- --" and "$0.00" have one length, not one width).
void setFigure(OVTitleValueImageView& figure, const std::string& text) {
  ui::Label& value = *figure.valueLabel();
  if (value.text() == text) return;
  const bool resized = mx_sizeWithFont(value.text(), value.font()).width != mx_sizeWithFont(text, value.font()).width;
  value.setText(text);
  if (resized) figure.setNeedsLayout();
}

std::string rechargeURL() { return OVRouter::urlWithScheme("vuvuz", "orv", "/account/recharge"); }

}  // namespace

std::shared_ptr<OVTradeCapitalCard> OVTradeCapitalCard::create() {
  auto card = std::make_shared<OVTradeCapitalCard>();
  card->setFrame({{0, 0}, {shortSide(), cardHeight()}});
  card->p_setupViews();
  card->demoMarkLabel->setHidden(true);
  card->demoMarkImageView->setHidden(true);
  card->rechargeButton->setHidden(true);
  auto& manager = OVTradeAccountManager::shardManager();
  manager.addDelegate(std::static_pointer_cast<OVTradeAccountManagerProtocol>(card));
  card->p_updateCard(manager.capitalModel);
  card->onMTAccountManagerOpenAccountStatusChanged();
  return card;
}

double OVTradeCapitalCard::cardHeight() { return QDLDeviceInfo::safeAreaTopAdapter(192); }

std::shared_ptr<OVTitleValueImageView> OVTradeCapitalCard::p_figure(const std::string& titleKey,
                                                                    const std::string& descriptionKey) {
  auto view = OVTitleValueView::initWithFrame<OVTitleValueImageView>({}, 1);
  view->setSpacing(2);
  view->titleLabel()->setFont(ui::Font::systemFont(12));
  // Faded white that still reads on the lightest part of the card's blue.
  view->titleLabel()->setTextColor(ui::Color::whiteColor().withAlpha(0.72));
  view->titleLabel()->setTextAlignment(ui::TextAlignment::Left);
  view->valueLabel()->setFont(OVCommon::numberFontWithFontName("Roboto-Medium", 13));
  view->valueLabel()->setTextColor(ui::Color::whiteColor());
  view->valueLabel()->setTextAlignment(ui::TextAlignment::Left);
  view->setTitle(OVLocalizedString(titleKey), "");
  auto weak = foundation::weakSelf(this);
  view->setTitleImage(ui::Image::named("icon_trade_question"), {10, 10}, 5, [weak, titleKey, descriptionKey] {
    if (auto self = weak.lock()) self->p_showTextSheet(OVLocalizedString(titleKey), OVLocalizedString(descriptionKey));
  });
  addSubview(view);
  return view;
}

void OVTradeCapitalCard::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(theme.backgroundColor);

  backgroundImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_bg"));
  backgroundImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  backgroundImageView->setClipsToBounds(true);
  addSubview(backgroundImageView);
  ui::makeConstraints(*backgroundImageView, [](ui::ConstraintMaker& make) { make.edges().equalTo(0); });

  equityNameLabel = std::make_shared<ui::Label>();
  equityNameLabel->setText(OVLocalizedString("Capital_TotalEquity"));
  equityNameLabel->setFont(ui::Font::systemFont(13));
  equityNameLabel->setTextColor(ui::Color::whiteColor());
  addSubview(equityNameLabel);
  ui::makeConstraints(*equityNameLabel, [](ui::ConstraintMaker& make) {
    make.left().equalTo(20);
    make.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(32));
  });

  equityLabel = std::make_shared<ui::Label>();
  equityLabel->setFont(OVCommon::numberFontWithFontName("Roboto-Medium", 26));
  equityLabel->setTextColor(ui::Color::whiteColor());
  addSubview(equityLabel);
  ui::makeConstraints(*equityLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(equityNameLabel, ui::LayoutAttribute::Left));
    make.top().equalTo(ui::anchor(equityNameLabel, ui::LayoutAttribute::Bottom)).offset(5);
    make.right().lessThanOrEqualTo(-20);
    make.height().equalTo(30);
  });

  equityImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_question"));
  addSubview(equityImageView);
  ui::makeConstraints(*equityImageView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(equityNameLabel, ui::LayoutAttribute::Right)).offset(5);
    make.centerY().equalTo(ui::anchor(equityNameLabel, ui::LayoutAttribute::CenterY));
    make.size().equalTo(ui::Size{12, 12});
  });
  ov_addActionWithClosure(*equityImageView, [weak] {
    if (auto self = weak.lock())
      self->p_showTextSheet(OVLocalizedString("Capital_TotalEquity"), OVLocalizedString("Trade_Total_Equity_Description"));
  });

  demoMarkLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 22, 0, 10}, OVLocalizedString("Capital_DemoAccount"),
                                                      theme.titleColor, ui::Font::systemFont(10, ui::FontWeight::Medium),
                                                      ui::TextAlignment::Center);
  demoMarkLabel->setBackgroundColor(theme.mainColor);
  demoMarkLabel->setCornerRadius(8.5);
  demoMarkLabel->setClipsToBounds(true);
  addSubview(demoMarkLabel);
  ui::makeConstraints(*demoMarkLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(equityImageView, ui::LayoutAttribute::Right)).offset(10);
    make.centerY().equalTo(ui::anchor(equityNameLabel, ui::LayoutAttribute::CenterY));
    make.height().equalTo(17);
  });
  demoMarkImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_demo"));
  demoMarkLabel->addSubview(demoMarkImageView);
  ui::makeConstraints(*demoMarkImageView, [](ui::ConstraintMaker& make) {
    make.left().equalTo(6);
    make.centerY().equalTo(0);
    make.size().equalTo(ui::Size{13, 13});
  });
  ov_addActionWithClosure(*demoMarkLabel, [weak] {
    if (auto self = weak.lock()) self->p_onRechargeAction();
  });

  rechargeButton = OVEdgeLabel::ov_createEdgeLabelWith({0, 32, 0, 16}, OVLocalizedString("Capital_Deposit"),
                                                       theme.titleColor_new,
                                                       ui::Font::systemFont(13, ui::FontWeight::Medium),
                                                       ui::TextAlignment::Center);
  rechargeButton->setBackgroundColor(ui::Color::whiteColor().withAlpha(0.75));
  addSubview(rechargeButton);
  ui::makeConstraints(*rechargeButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(0);
    make.top().equalTo(ui::anchor(demoMarkLabel, ui::LayoutAttribute::Bottom)).offset(4);
    make.height().equalTo(28);
  });
  rechargeImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_recharge"));
  rechargeButton->addSubview(rechargeImageView);
  ui::makeConstraints(*rechargeImageView, [](ui::ConstraintMaker& make) {
    make.left().equalTo(6);
    make.centerY().equalTo(0);
    make.size().equalTo(ui::Size{20, 20});
  });
  ov_addActionWithClosure(*rechargeButton, [weak] {
    if (auto self = weak.lock()) self->p_onRechargeAction();
  });

  totalProfitView = p_figure("Capital_TotalProfit", "Trade_Total_Profit_Description");
  marginView = p_figure("Capital_Margin", "Trade_Total_Margin_Description");
  freeMarginView = p_figure("Capital_FreeMargin", "Trade_Total_Free_Margin_Description");
  marginLevelView = p_figure(kMarginLevelTitle, "Trade_Total_Margin_Level_Description");
  const double half = shortSide() / 2;
  ui::makeConstraints(*totalProfitView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(equityNameLabel, ui::LayoutAttribute::Left));
    make.right().equalTo(-(half + 5));
    make.top().equalTo(ui::anchor(equityLabel, ui::LayoutAttribute::Bottom)).offset(15);
  });
  ui::makeConstraints(*marginView, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(totalProfitView, ui::LayoutAttribute::Top));
    make.left().equalTo(half + 15);
    make.right().equalTo(-20);
  });
  ui::makeConstraints(*freeMarginView, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(totalProfitView);
    make.top().equalTo(ui::anchor(totalProfitView, ui::LayoutAttribute::Bottom)).offset(8);
  });
  ui::makeConstraints(*marginLevelView, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(marginView);
    make.top().equalTo(ui::anchor(freeMarginView, ui::LayoutAttribute::Top));
  });

  bottomCoverView = std::make_shared<ui::View>();
  bottomCoverView->setBackgroundColor(theme.backgroundColor_new);
  bottomCoverView->setClipsToBounds(true);
  bottomCoverView->setHidden(true);
  addSubview(bottomCoverView);
  const double coverHeight = QDLDeviceInfo::safeAreaTopAdapter(20);
  ui::makeConstraints(*bottomCoverView, [&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(0);
    make.height().equalTo(coverHeight);
  });
  // The same picture, bottom-aligned, so the strip repeats the part of the card it lies over.
  bottomCoverImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_bg"));
  bottomCoverImageView->setContentMode(backgroundImageView->contentMode());
  bottomCoverView->addSubview(bottomCoverImageView);
  ui::makeConstraints(*bottomCoverImageView, [&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(0);
    make.size().equalTo(ui::Size{shortSide(), cardHeight()});
  });
}

void OVTradeCapitalCard::layoutSubviews() {
  ui::View::layoutSubviews();
  // The left corners of the deposit tab, over its laid-out bounds.
  mx_addRoundedCorners(*rechargeButton, 1 | 4, {14, 14});
}

void OVTradeCapitalCard::showBottomCover() { bottomCoverView->setHidden(false); }
void OVTradeCapitalCard::hideBottomCover() { bottomCoverView->setHidden(true); }

void OVTradeCapitalCard::onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& capital) {
  p_updateCard(capital);
}

void OVTradeCapitalCard::onMTAccountManagerOpenAccountStatusChanged() {
  const int64_t status = OVTradeAccountManager::shardManager().status();
  demoMarkLabel->setHidden(status != 1);
  demoMarkImageView->setHidden(status != 1);
  rechargeButton->setHidden(status == 0);
}

void OVTradeCapitalCard::p_updateCard(const std::shared_ptr<OVTradeCapitalModel>& capital) {
  if (!capital) {
    rechargeButton->setHidden(true);
    demoMarkLabel->setHidden(true);
    demoMarkImageView->setHidden(true);
    equityLabel->setText(kPlaceholder);
    for (OVTitleValueImageView* figure : {totalProfitView.get(), marginView.get(), freeMarginView.get(), marginLevelView.get()})
      setFigure(*figure, kPlaceholder);
    return;
  }
  equityLabel->setText(money(capital->equity));
  setFigure(*totalProfitView, ov_profitText(capital->floatProfitLoss, "USD", kPlaceholder));
  setFigure(*marginView, money(capital->margin));
  setFigure(*freeMarginView, money(capital->freeMargin));
  setFigure(*marginLevelView, OVMarketsUtil::marginLevelText(capital->marginLevel, capital->margin));
  marginLevelView->titleImageView->setImage(tradeImage(isMarginWarning() ? "icon_trade_warning" : "icon_trade_question"));
}

bool OVTradeCapitalCard::isMarginWarning() {
  const auto& manager = OVTradeAccountManager::shardManager();
  if (!manager.hasAccount() || manager.positionArray().empty() || !manager.capitalModel) return false;
  return std::strtod(manager.capitalModel->marginLevel.c_str(), nullptr) < 100;
}

void OVTradeCapitalCard::p_onRechargeAction() {
  auto& manager = OVTradeAccountManager::shardManager();
  const int64_t status = manager.status();
  if (status == 2) {
    OVRouter::openURLString(rechargeURL(), nullptr);
  } else if (status == 1) {
    auto top = OVRouter::currentViewController();
    manager.doOpenLiveAccoutOnController(top ? OVRouter::navigationControllerFromController(top.get()) : nullptr);
  }
}

void OVTradeCapitalCard::p_showTextSheet(const std::string& title, const std::string& content) {
  std::shared_ptr<OVApplicationCommonTextSheetView> sheet;
  if (title == OVLocalizedString(kMarginLevelTitle) && isMarginWarning()) {
    sheet = OVApplicationCommonTextSheetView::viewWithTitle(
        OVLocalizedString("Trade_Total_Margin_NotEnough"), OVLocalizedString("Trade_Total_Margin_NotEnough_Description"),
        OVLocalizedString("Capital_Deposit"), [] {
          dispatch::main().async([] { OVRouter::openURLString(rechargeURL(), OVRouter::currentViewController()); });
        });
  } else {
    sheet = OVApplicationCommonTextSheetView::viewWithTitle(title, content);
  }
  if (auto top = OVRouter::currentViewController()) sheet->ov_showSheetPopupOn(top);
}
