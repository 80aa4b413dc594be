#include "WITHDRAW/VW/OVApplicationWithdrawConfirmView.h"

#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawCalcuteModel.h"
#include "WITHDRAW/ML/OVWithdrawCardTail.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>

std::shared_ptr<OVApplicationWithdrawConfirmView> OVApplicationWithdrawConfirmView::showDrawConfirmView(
    std::shared_ptr<OVApplicationWithdrawCalcuteModel> calcuteModel, const std::string& amount,
    const std::string& channelId, const ui::ViewControllerPtr& onController, SuccessBlock onSuccessBlock) {
  auto popup = OVBasePopup::create<OVApplicationWithdrawConfirmView>();
  popup->calcuteModel = calcuteModel ? std::move(calcuteModel) : std::make_shared<OVApplicationWithdrawCalcuteModel>();
  popup->amount = amount;
  popup->channelId = channelId;
  popup->onSuccessBlock = std::move(onSuccessBlock);
  popup->weakSuperController = onController;
  popup->p_fillRows();
  popup->ov_showAlertPopupOn(onController);
  return popup;
}

void OVApplicationWithdrawConfirmView::setupViews() {
  OVBasePopup::setupViews();
  // The money goes to an account the user named, not to a card.
  setupConfirmViews("WithDraw_Confirm_Title", "Receiver_AccountSetionTitle");
  cardIssureView->valueLabel()->setNumberOfLines(0);
  feeView = addBoxRow("Remit_Fee");
  rateView = addBoxRow("Card_Recharge_Rate");
  rechageAmountView = addBoxRow("WithDraw_ActureReceived");
}

void OVApplicationWithdrawConfirmView::p_fillRows() {
  const OVApplicationWithdrawCalcuteModel& m = *calcuteModel;
  amountView->valueLabel()->setText(OVMarketsUtil::currencyString(amount, "0.00"));
  cardIssureView->valueLabel()->setText(m.cardBank + " (" + OVWithdrawCardTail(m.cardNo) + ")");
  feeView->valueLabel()->setText(ov_moneyText(m.fee.empty() ? "0" : m.fee, "USD"));
  const std::string conversion = ov_conversionText(m.withdrawActualMoney, "USD", m.receiveMoney, m.receiveCurrency);
  rateView->valueLabel()->setText(conversion);
  rateView->setHidden(conversion.empty());
  rechageAmountView->valueLabel()->setText(ov_moneyText(m.receiveMoney, m.receiveCurrency));
  // A fee of zero, below zero or no number at all is not shown; the rate row moves up.
  const bool feeShown = OVMarketsUtil::compare(m.fee, "0") > 0;
  feeView->setHidden(!feeShown);

  // The stacked pair gives its caption and its value half the height each: a long bank name that
  // wraps needs its lines in the lower half.
  const double meansHeight = std::max(
      50.0, 2 * std::ceil(ovpopup::textHeight(cardIssureView->valueLabel()->text(), ui::Font::systemFont(18), innerWidth())));
  layoutHeader(meansHeight);
  double y = 10;
  if (feeShown) {
    feeView->setFrame(boxRowFrame(y));
    y = feeView->frame().maxY() + 5;
  }
  rateView->setFrame(boxRowFrame(y));
  if (!rateView->isHidden()) y = rateView->frame().maxY() + 5;
  rechageAmountView->setFrame(boxRowFrame(y));
  layoutBoxAndButtons(rechageAmountView->frame().maxY());
}

void OVApplicationWithdrawConfirmView::p_cancelAction() {
  if (submitting_) return;
  ov_dismissPopup();
}

void OVApplicationWithdrawConfirmView::p_setSubmitting(bool submitting) {
  submitting_ = submitting;
  setBusy(submitting, true);
}

void OVApplicationWithdrawConfirmView::p_confirmAction() {
  if (submitting_) return;
  p_setSubmitting(true);
  auto self = std::static_pointer_cast<OVApplicationWithdrawConfirmView>(shared_from_this());
  ov_showHUDLoading(self);
  OVApplicationWithdrawNetService::doDrawWithMoney(amount, channelId, std::nullopt, [self](const OVResponse& r) {
    self->p_setSubmitting(false);
    if (r.responseCode == 200) {
      OVApplicationAnalytics::ov_logEvent("withdraw", boost::json::object{{"amount", self->amount}});
      OVTradeAccountManager::shardManager().getMTAccountCapitalOnCompletionBlock([](bool) {});
      const std::string number = r.responseData.is_string() ? std::string(r.responseData.as_string()) : "";
      if (self->onSuccessBlock) self->onSuccessBlock(number);
      ov_dismissHUDLoading(self);
      self->ov_dismissPopup();
      return;
    }
    ov_dismissHUDLoading(self);
    if (r.responseCode == 1003 || r.responseCode == 1004) {
      const std::string message = r.responseMessage;
      std::weak_ptr<OVApplicationWithdrawConfirmView> weak = self;
      self->ov_dismissPopup([weak, message] {
        if (auto popup = weak.lock()) popup->p_showDepositAlert(message);
      });
      return;
    }
    // Lost on the way: it may have been booked, so it is not sent again from here.
    if (r.responseCode == 500) {
      std::weak_ptr<OVApplicationWithdrawConfirmView> weak = self;
      self->ov_dismissPopup([weak] {
        if (auto popup = weak.lock()) popup->p_showUnknownState();
      });
      return;
    }
    ov_showHUDMessage(self, r.responseMessage);
  });
}

void OVApplicationWithdrawConfirmView::p_showDepositAlert(const std::string& message) {
  auto opener = weakSuperController.lock();
  if (!opener) return;
  auto alert = OVPopup::viewWithTitle(
      std::nullopt, message,
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("First_Deposit_Later"), 0, nullptr),
       ZUDAlertAction::actionWithTitle(OVLocalizedString("First_Deposit_DepositNow"), 1, [] {
         OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/recharge"));
       })});
  alert->ov_showAlertPopupOn(opener);
}

void OVApplicationWithdrawConfirmView::p_showUnknownState() {
  auto opener = weakSuperController.lock();
  if (!opener) return;
  auto alert = OVPopup::viewWithTitle(
      std::nullopt, OVLocalizedString("WithDraw_Submit_Unknown"),
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [] {
        OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/history") + "?type=withdraw");
      })});
  alert->ov_showAlertPopupOn(opener);
}
