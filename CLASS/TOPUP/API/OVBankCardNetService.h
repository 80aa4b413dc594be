#pragma once
// The card endpoints: list, add and remove the user's saved cards, list the card issuers, and pay
// a deposit with a saved card (by its id alone) or with a card typed in for this one payment.
// Only the two payments carry the current trading account. Card data leaves the device only in
// encrypted POST bodies and is never logged. Class operations only; completions on the main
// thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

class OVBankCardNetService : public OVBaseNetwork {
 public:
  // Saved cards ---

  // GET "/pay/card/list".
  static QDLTask getCardListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // POST "/pay/card/add"; "lastName" comes from `lastLame`.
  static QDLTask addCardWithCardNo(const Text& cardNo, const Text& firstName, const Text& lastLame,
                                   const Text& expireYear, const Text& expireMonth, const Text& cvv2,
                                   const Text& CardIssuer, const ModelClass& modelClass,
                                   OVCompletionClosure completion);
  // POST "/pay/card/remove".
  static QDLTask deleteCardWithCardId(int64_t cardId, const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/pay/card/issuerList".
  static QDLTask getCardIssureListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);

  // Payments (POST "/pay/creditcard/pay"; "data" is the order number) ---

  // A saved card: channel, amount, card id and "saveCard" true, nothing of the card itself.
  static QDLTask cardRechargeWithChannelId(int64_t channelId, const Text& amount, int64_t cardId,
                                           const ModelClass& modelClass, OVCompletionClosure completion);
  // A typed card: its number, holder, expiry, issuer and security code, saved when `addToPackage`.
  static QDLTask cardRechargeWithChannelId(int64_t channelId, const Text& amount, const Text& CardNo,
                                           const Text& firstName, const Text& lastLame, const Text& expireYear,
                                           const Text& expireMonth, const Text& cardIssuer, const Text& cvv2,
                                           bool addToPackage, const ModelClass& modelClass,
                                           OVCompletionClosure completion);
};
