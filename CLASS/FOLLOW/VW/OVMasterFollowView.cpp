#include "FOLLOW/VW/OVMasterFollowView.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextModel.h"
#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextSheetView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>
#include <cstdlib>

namespace {

const ui::Color kRowBackground = ui::Color::hexOr("F4F7FF", ui::Color::whiteColor());
constexpr int64_t kCashbackType = 1, kRulesType = 102;

std::string orDashes(const std::string& price) { return price.empty() ? "--" : price; }

}  // namespace

std::shared_ptr<OVMasterFollowView> OVMasterFollowView::viewWithSymbol(std::shared_ptr<OVMarketsSymbolModel> symbol,
                                                                       int64_t side, std::string lots,
                                                                       std::optional<std::string> takeProfit,
                                                                       std::optional<std::string> stopLoss,
                                                                       std::string followOrderId) {
  auto view = std::make_shared<OVMasterFollowView>();
  view->followOrderId = std::move(followOrderId);
  view->p_start(std::move(symbol), side, std::move(lots), std::move(takeProfit), std::move(stopLoss), false, "follow");
  view->p_requestBonusConfigAndRules();
  return view;
}

std::shared_ptr<OVMasterFollowView> OVMasterFollowView::p_followSelf() {
  return std::static_pointer_cast<OVMasterFollowView>(shared_from_this());
}

// Views ---

void OVMasterFollowView::setupViews() {
  OVBasePopup::setupViews();
  p_setupFollowViews();
}

void OVMasterFollowView::p_setupFollowViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = p_followSelf();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(ui::Color::whiteColor());
  p_makeSharedViews(kRowBackground);

  cashbackL = std::make_shared<ui::Label>();
  cashbackL->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  cashbackL->setTextColor(theme.titleColor);
  rulesB = std::make_shared<ui::Button>();
  rulesB->setImage(ui::Image::named("icon_genius_question"));
  rulesB->setAccessibilityLabel(OVLocalizedString("Genius_Rules"));
  ov_addEvent(*rulesB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->p_onRulesAction();
  });

  for (const auto& v : std::vector<ui::ViewPtr>{symbolL, typeL, priceL, closeB, table, cashbackL, rulesB, actionB})
    addSubview(v);

  const double B = QDLDeviceInfo::safeAreaBottomAdapter(0);
  ui::makeConstraints(*closeB, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{44, 44});
    make.right().equalTo(self).offset(-5);
    make.top().equalTo(self).offset(10);
  });
  ui::makeConstraints(*symbolL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(15);
    make.top().equalTo(self).offset(20);
    make.height().equalTo(24);
  });
  ui::makeConstraints(*typeL, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{50, 20});
    make.left().equalTo(ui::anchor(symbolL, ui::LayoutAttribute::Right)).offset(10);
    make.centerY().equalTo(symbolL);
  });
  ui::makeConstraints(*priceL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(15);
    make.right().lessThanOrEqualTo(self).offset(-15);
    make.top().equalTo(ui::anchor(symbolL, ui::LayoutAttribute::Bottom)).offset(12);
    make.height().equalTo(18);
  });
  ui::makeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(self).offset(96);
    make.left().equalTo(self).offset(15);
    make.right().equalTo(self).offset(-15);
    make.height().equalTo(344);
  });
  ui::makeConstraints(*actionB, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(self);
    make.bottom().equalTo(self).offset(-B);
    make.height().equalTo(60);
  });
  ui::makeConstraints(*cashbackL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(15);
    make.top().equalTo(ui::anchor(table, ui::LayoutAttribute::Bottom)).offset(12);
    make.bottom().lessThanOrEqualTo(ui::anchor(actionB, ui::LayoutAttribute::Top)).offset(-12);
    make.height().equalTo(18);
  });
  ui::makeConstraints(*rulesB, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{24, 24});
    make.left().equalTo(ui::anchor(cashbackL, ui::LayoutAttribute::Right)).offset(4);
    make.centerY().equalTo(cashbackL);
  });
  const ui::Size screen = ui::Screen::mainScreen().size();
  setFrame({frame().origin, {std::min(screen.width, screen.height), 496 + B + 24}});
}

// Refreshes ---

void OVMasterFollowView::handleData() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const bool buying = submitModel->side == 0;
  const ui::Color sideColor = buying ? theme.increasePriceColor : theme.decreasePriceColor;
  const std::string price = orDashes(buying ? symbolModel->ask.text() : symbolModel->bid.text());
  symbolL->setText(symbolModel->symbolCode);
  priceL->setText(OVLocalizedString(buying ? "Market_Ask" : "Market_Bid") + ": " + price);
  priceL->setTextColor(OVApplicationThemeManager::textToneOn(sideColor, ui::Color::white(1)));
  typeL->setText(OVLocalizedString(buying ? "Deal_Buy" : "Deal_Sell"));
  typeL->setTextColor(OVApplicationThemeManager::textToneOn(sideColor, sideColor.withAlpha(0.1)));
  typeL->setBackgroundColor(sideColor.withAlpha(0.1));
  actionB->setTitle(OVLocalizedString(buying ? "Deal_Buy" : "Deal_Sell") + " " + price);
  // The market's state, not the order of the answers, decides: a late price never colours a closed market.
  // Its white title needs the side's deeper text tone as the fill to read.
  const ui::Color sideFill = buying ? theme.increasePriceTextColor : theme.decreasePriceTextColor;
  actionB->setBackgroundColor(symbolInfo && symbolInfo->tradeOpen ? sideFill : theme.titleColor.withAlpha(0.2));
}

// Cashback ---

void OVMasterFollowView::p_requestBonusConfigAndRules() {
  auto weak = foundation::weakSelf(this);
  auto& config = OVFrontConfigManager::sharedManager();
  config.getResultWithType(kCashbackType, [weak](const std::optional<boost::json::value>& result) {
    auto s = weak.lock();
    if (!s || !result || !result->is_array()) return;
    s->bonusConfig.clear();
    for (const auto& item : result->get_array())
      if (auto tier = foundation::modelFromJson<OVMasterFollowBonusModel>(item)) s->bonusConfig.push_back(*tier);
    s->p_calculateBonus();
  });
  config.getResultWithType(kRulesType, [weak](const std::optional<boost::json::value>& result) {
    auto s = weak.lock();
    if (!s || !result || !result->is_array()) return;
    s->rulesAttr = OVApplicationAttributeTextJoined(result->get_array());
  });
}

void OVMasterFollowView::p_calculateBonus() {
  const double lots = std::strtod(submitModel->lots.c_str(), nullptr);
  const double reward = OVMasterFollowBonusReward(bonusConfig, lots);
  cashbackL->setText(OVLocalizedString("Bonus_CashBack") + " " +
                     ov_profitText(mx_decimalNumberWithDouble(reward)));
}

// Actions ---

void OVMasterFollowView::p_onLotsEdited(const std::string& lots) {
  OVHomeQuickTranscationView::p_onLotsEdited(lots);
  p_calculateBonus();
}

void OVMasterFollowView::p_onSubmitAction() {
  if (!symbolInfo) {
    ov_showHUDMessage(shared_from_this(), OVLocalizedString("Net_Error"));
    return;
  }
  if (!symbolInfo->tradeOpen) {
    OVMarketsUtil::showNextOpenTimeAlert(double(symbolInfo->nextOpenTime), weakSuperVC());
    return;
  }
  if (!p_checkOrderValues()) return;
  bool autoFollow = false;
  OVApplicationConfigSetting::enableQuickFollow([&autoFollow](bool on) { autoFollow = on; });
  OVMarketsSocket::sharedInstance().removeDelegate(p_followSelf());
  auto weak = foundation::weakSelf(this);
  ov_dismissPopup([weak, autoFollow] {
    auto s = weak.lock();
    if (!s) return;
    auto controller = s->weakSuperVC();
    std::weak_ptr<ui::ViewController> weakController = controller;
    OVTradeAccountManager::shardManager().submit(
        s->submitModel, s->p_currentMargin(), s->followOrderId, autoFollow, s->version, controller,
        [](const OVResponse&) {},
        [weakController] {
          auto c = weakController.lock();
          if (c && c->navigationController()) c->navigationController()->popViewController(false);
        });
  });
}

void OVMasterFollowView::p_onRulesAction() {
  if (!rulesAttr) return;
  auto weak = foundation::weakSelf(this);
  ov_dismissPopup([weak] {
    auto s = weak.lock();
    if (!s) return;
    // A later turn: this block is the sheet's own dismissal block, replaced there.
    dispatch::main().async([s] {
      s->setOnDismissBlock(nullptr);
      auto host = s->weakSuperVC();
      auto rules = OVApplicationAttributeTextSheetView::viewWithAttributeString(*s->rulesAttr);
      // The rules sheet keeps this sheet alive, unchanged, until it shows it again.
      rules->setOnDismissBlock([s, host] { s->ov_showSheetPopupOn(host); });
      rules->ov_showSheetPopupOn(host);
    });
  });
}
