#pragma once
// The crypto-deposit service: the purchase tutorial's addresses, order creation for a network, an
// order's details, its cancellation, the user's transfer declaration and the pages of the user's
// crypto orders. Only order creation carries the current trading account. An absent text goes as
// empty text. Class operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

class OVApplicationUSDTNetService : public OVBaseNetwork {
 public:
  // GET "/pay/digital/currency/tutorial"; "data" holds "url" and "videoUrl".
  static QDLTask getTutorialWithCompletionBlock(OVCompletionClosure completion);
  // POST "/pay/digital/currency/order" for the network `channelId`; an absent amount goes as "".
  static QDLTask addUSDTWithChannelId(int64_t channelId, const Text& orderRecharge, const ModelClass& modelClass,
                                      OVCompletionClosure completion);
  // GET "/pay/digital/currency/transferDetail" with "id".
  static QDLTask getUSDTWithUSDTId(const std::string& usdtId, const ModelClass& modelClass,
                                   OVCompletionClosure completion);
  // POST "/pay/digital/currency/cancelTransfer" with "id".
  static QDLTask cancelUSDTWithTransfarId(int64_t transferId, const ModelClass& modelClass,
                                          OVCompletionClosure completion);
  // POST "/pay/digital/currency/transferInfo": "amount", "from", "txID" and "remittanceNo" always,
  // "pictureVoucher" only when not empty.
  static QDLTask submitUSDTInfoWithActualMoney(const Text& actualMoney, const Text& from, const Text& txID,
                                               const Text& remittanceNo, const Text& pictureVoucher,
                                               const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/pay/digital/currency/transferList"; the first page is 1.
  static QDLTask getUSDTListWithPageNo(int64_t pageNo, uint64_t pageSize, const ModelClass& modelClass,
                                       OVCompletionClosure completion);
  // GET "/pay/digital/currency/transferDetail" with "orderNo".
  static QDLTask getOrderDetailWithOrderNo(const Text& orderNo, const ModelClass& modelClass,
                                           OVCompletionClosure completion);
};
