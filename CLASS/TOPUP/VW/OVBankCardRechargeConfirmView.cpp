#include "TOPUP/VW/OVBankCardRechargeConfirmView.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "TOPUP/API/OVBankCardNetService.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVApplicationPathwayRateModel.h"
#include "TOPUP/ML/OVBankCardModel.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <boost/json.hpp>

#include <algorithm>

OVBankCardRechargeConfirmView::Charge OVBankCardRechargeConfirmView::chargeOf(const std::string& amount,
                                                                              const std::string& commission,
                                                                              const OVApplicationPathwayRateModel* rate) {
  Charge c;
  // Rounded twice, to 4 places and then to cents, halves away from zero.
  const std::string product = mx_decimalWithType(2, amount, commission, 4).value_or("0");
  c.fee = mx_decimalWithType(2, product, "0.01", 2).value_or("0.00");
  c.total = mx_decimalWithType(0, c.fee, amount, 2).value_or("0.00");
  const int64_t digits = rate ? std::clamp<int64_t>(rate->digits, 0, 18) : 2;
  c.converted = mx_decimalWithType(2, c.total, rate ? std::string_view(rate->rate) : std::string_view("0"), digits)
                    .value_or("0");
  return c;
}

std::shared_ptr<OVBankCardRechargeConfirmView> OVBankCardRechargeConfirmView::showCardRechargeConfirmView(
    std::shared_ptr<OVApplicationPathwayModel> channel, std::shared_ptr<OVBankCardModel> cardModel,
    const std::string& amount, const std::shared_ptr<OVApplicationPathwayRateModel>& rateModel, bool addPackage,
    ui::ViewControllerPtr onController, SuccessBlock onSuccessBlock) {
  auto popup = OVBasePopup::create<OVBankCardRechargeConfirmView>();
  popup->onSuccessBlock = std::move(onSuccessBlock);
  popup->amount = amount;
  popup->cardModel = std::move(cardModel);
  popup->channelModel = std::move(channel);
  popup->addPackage = addPackage;
  popup->p_fillRows(rateModel.get());
  // However the popup goes, a typed security code goes with it.
  std::weak_ptr<OVBankCardModel> card = popup->cardModel;
  popup->setOnDismissBlock([card] {
    if (auto c = card.lock()) c->clearSecurityCode();
  });
  popup->ov_showAlertPopupOn(std::move(onController));
  return popup;
}

void OVBankCardRechargeConfirmView::setupViews() {
  OVBasePopup::setupViews();
  setupConfirmViews("Card_Recharge_AlertTitle");
  feeView = addBoxRow("Remit_Fee");
  rechageAmountView = addBoxRow("Card_Recharge_Rate");
}

void OVBankCardRechargeConfirmView::p_fillRows(const OVApplicationPathwayRateModel* rate) {
  const std::string usd = OVMarketsUtil::USDCurrencyString();
  const std::string commission = channelModel ? channelModel->commission : std::string();
  const Charge charge = chargeOf(amount, commission, rate);
  amountView->valueLabel()->setText(OVMarketsUtil::currencyString(amount, "0.00"));
  // Named with its last digits: a new card and a saved one of the same issuer look alike otherwise.
  std::string card = cardModel ? cardModel->issuingAuthority : "";
  if (cardModel && cardModel->cardNo.size() >= 4) card += " (" + cardModel->cardNo.substr(cardModel->cardNo.size() - 4) + ")";
  cardIssureView->valueLabel()->setText(card);
  feeView->titleLabel()->setText(OVLocalizedString("Remit_Fee") + " (" + ov_percentText(commission) + ")");
  feeView->valueLabel()->setText(ov_moneyText(charge.fee, usd));
  // Nothing to convert into for dollars, and nothing known to convert into without a rate.
  const bool converts = rate && rate->currency != usd;
  rechageAmountView->valueLabel()->setText(converts ? ov_conversionText(charge.total, usd, charge.converted, rate->currency)
                                                    : ov_moneyText(charge.total, usd));

  layoutHeader(50);
  feeView->setFrame(boxRowFrame(10));
  rechageAmountView->setFrame(boxRowFrame(feeView->frame().maxY() + 5));
  layoutBoxAndButtons(rechageAmountView->frame().maxY());
}

void OVBankCardRechargeConfirmView::p_cancelAction() {
  if (paying_) return;
  ov_dismissPopup();
}

void OVBankCardRechargeConfirmView::p_setPaying(bool paying) {
  paying_ = paying;
  setBusy(paying, false);
}

void OVBankCardRechargeConfirmView::p_confirmAction() {
  if (paying_ || !cardModel) return;
  p_setPaying(true);
  auto self = std::static_pointer_cast<OVBankCardRechargeConfirmView>(shared_from_this());
  ov_showHUDLoading(self);
  auto done = [self](const OVResponse& r) {
    self->p_setPaying(false);
    if (r.responseCode != 200) {
      ov_showHUDMessage(self, r.responseMessage);
      return;
    }
    OVApplicationAnalytics::ov_logEvent("deposit", boost::json::object{{"amount", self->amount}, {"channel", "CREDITCARD"}});
    if (self->cardModel) self->cardModel->clearSecurityCode();
    if (self->onSuccessBlock) self->onSuccessBlock(r.responseData.is_string() ? std::string(r.responseData.as_string()) : "");
    ov_dismissHUDLoading(self);
    self->ov_dismissPopup();
  };
  const int64_t channelId = channelModel ? channelModel->channelId : 0;
  const auto& card = *cardModel;
  if (card.idField != 0) {
    OVBankCardNetService::cardRechargeWithChannelId(channelId, amount, card.idField, std::nullopt, done);
    return;
  }
  const auto info = card.privacyInfo ? card.privacyInfo : std::make_shared<OVBankCardPrivacyInfoModel>();
  OVBankCardNetService::cardRechargeWithChannelId(channelId, amount, card.cardNo, info->firstName, info->lastName,
                                                  info->expiryYear, info->expiryMonth, card.issuingAuthority, info->cvv2,
                                                  addPackage, std::nullopt, done);
}
