#include "TOPUP/API/OVBankCardNetService.h"

#include "UTIL/MARKETS/OVMarketsUtil.h"

namespace {

QDLTask sendCardRequest(const char* path, const std::optional<QDLParams>& p, const std::string& method,
             const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), p, method, modelClass,
                                         std::move(completion));
}

// A payment is booked to the account that is current when it is confirmed.
QDLTask pay(const QDLParams& p, const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion) {
  return sendCardRequest("/pay/creditcard/pay", OVMarketsUtil::assembleAccountWithParms(&p), OVPOSTMODE, modelClass,
              std::move(completion));
}

}  // namespace

QDLTask OVBankCardNetService::getCardListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion) {
  return sendCardRequest("/pay/card/list", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVBankCardNetService::addCardWithCardNo(const Text& cardNo, const Text& firstName, const Text& lastLame,
                                                const Text& expireYear, const Text& expireMonth, const Text& cvv2,
                                                const Text& CardIssuer, const ModelClass& modelClass,
                                                OVCompletionClosure completion) {
  const QDLParams p{{"cardNo", cardNo.value_or("")},
                    {"firstName", firstName.value_or("")},
                    {"lastName", lastLame.value_or("")},
                    {"expiryYear", expireYear.value_or("")},
                    {"expiryMonth", expireMonth.value_or("")},
                    {"cvv2", cvv2.value_or("")},
                    {"cardIssuer", CardIssuer.value_or("")}};
  return sendCardRequest("/pay/card/add", p, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVBankCardNetService::deleteCardWithCardId(int64_t cardId, const ModelClass& modelClass,
                                                   OVCompletionClosure completion) {
  return sendCardRequest("/pay/card/remove", QDLParams{{"cardId", cardId}}, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVBankCardNetService::getCardIssureListWithModelClass(const ModelClass& modelClass,
                                                              OVCompletionClosure completion) {
  return sendCardRequest("/pay/card/issuerList", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVBankCardNetService::cardRechargeWithChannelId(int64_t channelId, const Text& amount, int64_t cardId,
                                                        const ModelClass& modelClass, OVCompletionClosure completion) {
  const QDLParams p{{"channelId", channelId}, {"money", amount.value_or("")}, {"cardId", cardId}, {"saveCard", true}};
  return pay(p, modelClass, std::move(completion));
}

QDLTask OVBankCardNetService::cardRechargeWithChannelId(int64_t channelId, const Text& amount, const Text& CardNo,
                                                        const Text& firstName, const Text& lastLame,
                                                        const Text& expireYear, const Text& expireMonth,
                                                        const Text& cardIssuer, const Text& cvv2, bool addToPackage,
                                                        const ModelClass& modelClass, OVCompletionClosure completion) {
  const QDLParams p{{"channelId", channelId},          {"money", amount.value_or("")},
                    {"saveCard", addToPackage},        {"cardNo", CardNo.value_or("")},
                    {"cardIssuer", cardIssuer.value_or("")}, {"cvv2", cvv2.value_or("")},
                    {"expiryMonth", expireMonth.value_or("")}, {"expiryYear", expireYear.value_or("")},
                    {"firstName", firstName.value_or("")},   {"lastName", lastLame.value_or("")}};
  return pay(p, modelClass, std::move(completion));
}
