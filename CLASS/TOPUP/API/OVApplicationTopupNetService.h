#pragma once
// The deposit service: payment channels and their sub-channels, the currency rate of a channel,
// payment pages, bank-remittance orders with their proof of payment, and the deposit order
// records. It adds only the current trading account, to the payment-page and remittance-order
// requests. An absent amount, order number, card number, payer name or remittance number is sent
// as empty text. Class operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

class OVApplicationTopupNetService : public OVBaseNetwork {
 public:
  // Channels ---

  // GET "/pay/channel/list".
  static QDLTask getChannelListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/pay/channel/sublist": the networks of a crypto channel.
  static QDLTask getSubChannelListWithChannelId(int64_t channelId, const ModelClass& modelClass,
                                                OVCompletionClosure completion);
  // GET "/pay/exchange/rate/list".
  static QDLTask getChannelRateWithChannelId(int64_t channelId, const ModelClass& modelClass,
                                             OVCompletionClosure completion);

  // Paying ---

  // GET "/pay/h5/h5Page" with the current account; "data" holds "openAddress".
  static QDLTask getH5PayAddressWithChannelId(int64_t channelId, const Text& amount, const ModelClass& modelClass,
                                              OVCompletionClosure completion);
  // POST "/pay/remittance/order" with the current account.
  static QDLTask addRemitWithChannelId(int64_t channelId, const Text& orderRecharge, const ModelClass& modelClass,
                                       OVCompletionClosure completion);
  // POST "/pay/remittance/cancelTransfer".
  static QDLTask cancelRemitWithTransfarId(int64_t transferId, const ModelClass& modelClass,
                                           OVCompletionClosure completion);
  // GET "/pay/remittance/transferDetail".
  static QDLTask getRemitWithRemitId(int64_t remitId, const ModelClass& modelClass, OVCompletionClosure completion);
  // POST "/pay/remittance/transferInfo"; "time", "remark" and "pictureVoucher" only when not empty.
  static QDLTask submitRemitInfoWithActualMoney(const Text& actualMoney, const Text& cardNo, const Text& name,
                                                const Text& remittanceNo, const Text& pictureVoucher,
                                                const Text& remark, const Text& time, const ModelClass& modelClass,
                                                OVCompletionClosure completion);

  // Records ---

  // GET "/pay/remittance/transferList".
  static QDLTask getRemitListWithPageNo(int64_t pageNo, int64_t pageSize, const ModelClass& modelClass,
                                        OVCompletionClosure completion);
  // GET "/pay/order/orderDetail".
  static QDLTask getOrderDetailWithOrderNo(const Text& orderNo, const ModelClass& modelClass,
                                           OVCompletionClosure completion);
  // GET "/pay/order/orderList".
  static QDLTask getRechargeHistoryListWithPageNo(int64_t pageNo, int64_t pageSize, const ModelClass& modelClass,
                                                  OVCompletionClosure completion);
};
