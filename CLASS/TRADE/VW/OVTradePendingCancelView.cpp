#include "TRADE/VW/OVTradePendingCancelView.h"

#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVTradePendingModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/VW/OVTradeCardText.h"
#include "TRADE/VW/OVTradeOrderSend.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <string>

void OVTradePendingCancelView::showCancelPending(const std::shared_ptr<OVTradePendingModel>& pending,
                                                 const std::shared_ptr<ui::ViewController>& controller,
                                                 std::function<void()> onSuccessBlock) {
  auto popup = OVBasePopup::create<OVTradePendingCancelView>();
  popup->setPendingModel(pending);
  popup->onSuccessBlock = std::move(onSuccessBlock);
  popup->ov_showAlertPopupOn(controller);
}

void OVTradePendingCancelView::setupViews() {
  OVBasePopup::setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(theme.backgroundColor);
  setCornerRadius(10);
  setClipsToBounds(true);

  titleLabel = tradeCardLabel(ui::Font::systemFont(16), theme.titleColor.withAlpha(0.7), ui::TextAlignment::Center);
  titleLabel->setText(OVLocalizedString("Pending_DeleteAlertTitle"));
  symbolLabel = tradeCardLabel(ui::Font::systemFont(14), theme.titleColor, ui::TextAlignment::Right);
  sideLabel = tradeCardLabel(ui::Font::systemFont(9), ui::Color::whiteColor(), ui::TextAlignment::Center);
  sideLabel->setCornerRadius(7);
  sideLabel->setClipsToBounds(true);
  lotsLabel = tradeCardLabel(ui::Font::systemFont(11), theme.subTitleColor, ui::TextAlignment::Right);
  priceLabel = tradeCardLabel(ui::Font::systemFont(11), theme.subTitleColor, ui::TextAlignment::Left);
  priceLabel->setAdjustsFontSizeToFitWidth(true);
  auto button = [&](const char* key, void (OVTradePendingCancelView::*action)()) {
    return ov_buttonInitWithTitle(OVLocalizedString(key), theme.titleColor, ui::Font::systemFont(13),
                                  [weak, action](ui::Button&) {
                                    if (auto s = weak.lock()) ((*s).*action)();
                                  });
  };
  cancelButton = button("Btn_Cancel", &OVTradePendingCancelView::p_onCanacleAction);
  confirmButton = button("Btn_Confirm", &OVTradePendingCancelView::p_onConfirmAction);
  auto across = std::make_shared<ui::View>();
  auto between = std::make_shared<ui::View>();
  for (const auto& line : {across, between}) line->setBackgroundColor(theme.titleColor.withAlpha(0.1));
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{titleLabel, symbolLabel, sideLabel, lotsLabel,
                                                                  priceLabel, cancelButton, confirmButton, across,
                                                                  between})
    addSubview(v);

  const double width = bounds().width();
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(self).offset(10);
    make.left().right().equalTo(self);
  });
  ui::makeConstraints(*symbolLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(15);
    make.left().equalTo(self).offset(30);
    make.right().equalTo(ui::anchor(self, ui::LayoutAttribute::CenterX)).offset(-12);
    make.height().equalTo(25);
  });
  ui::makeConstraints(*sideLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(self, ui::LayoutAttribute::CenterX)).offset(12);
    make.centerY().equalTo(ui::anchor(symbolLabel, ui::LayoutAttribute::CenterY));
    make.size().equalTo(ui::Size{26, 14});
  });
  ui::makeConstraints(*lotsLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(symbolLabel, ui::LayoutAttribute::Bottom)).offset(5);
    make.left().equalTo(self).offset(15);
    make.right().equalTo(ui::anchor(symbolLabel, ui::LayoutAttribute::Right));
    make.height().equalTo(15);
  });
  ui::makeConstraints(*priceLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(sideLabel, ui::LayoutAttribute::Left));
    make.right().equalTo(self).offset(-10);
    make.centerY().equalTo(ui::anchor(lotsLabel, ui::LayoutAttribute::CenterY));
  });
  ui::makeConstraints(*cancelButton, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(lotsLabel, ui::LayoutAttribute::Bottom)).offset(15);
    make.left().bottom().equalTo(self);
    make.height().equalTo(35);
    make.right().equalTo(ui::anchor(between, ui::LayoutAttribute::Left));
  });
  ui::makeConstraints(*confirmButton, [&](ui::ConstraintMaker& make) {
    make.top().bottom().equalTo(cancelButton);
    make.right().equalTo(self);
    make.left().equalTo(ui::anchor(between, ui::LayoutAttribute::Right));
    make.width().equalTo(cancelButton);
  });
  ui::makeConstraints(*across, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(self);
    make.top().equalTo(cancelButton);
    make.height().equalTo(1);
  });
  ui::makeConstraints(*between, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(self);
    make.top().equalTo(cancelButton);
    make.bottom().equalTo(self);
    make.width().equalTo(1);
  });
  setFrame({frame().origin, {width, ui::fittingHeight(*this, width).value_or(140)}});
}

void OVTradePendingCancelView::setPendingModel(const std::shared_ptr<OVTradePendingModel>& pending) {
  pendingModel = pending;
  if (!pending) return;
  symbolLabel->setText(pending->symbol);
  sideLabel->setText(OVMarketsUtil::sideStringWithDirection(pending->direction));
  sideLabel->setBackgroundColor(OVApplicationThemeManager::fillUnderWhiteText(OVMarketsUtil::colorWithDirection(pending->direction)));
  lotsLabel->setText(OVLocalizedString("Deal_Lot") + " " + ov_lotsText(pending->volume));
  priceLabel->setText(OVLocalizedString("Common_Price") + " " + pending->pendingPrice);
}

void OVTradePendingCancelView::p_onCanacleAction() { ov_dismissPopup(); }

void OVTradePendingCancelView::p_onConfirmAction() {
  if (!pendingModel) return;
  const auto orderId = boost::json::value(std::to_string(pendingModel->orderId));
  auto weak = foundation::weakSelf(this);
  tradeOrderSend(
      *this,
      [&](OVCompletionClosure done) {
        OVTradeNetwork::cancelPendingOrderWithOrderId(orderId, std::nullopt, std::move(done));
      },
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        if (s->onSuccessBlock) s->onSuccessBlock();
        s->p_onCanacleAction();
      });
}
