#pragma once
// The crypto-deposit service: the purchase tutorial's addresses, order creation for a network and
// an order's details. Order creation carries the current trading account first. Class operations
// only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

class OVApplicationUSDTNetService : public OVBaseNetwork {
 public:
  using Text = std::optional<std::string>;
  using ModelClass = std::optional<OVModelClass>;

  // GET "/pay/digital/currency/tutorial"; "data" holds "url" and "videoUrl".
  static QDLTask getTutorialWithCompletionBlock(OVCompletionClosure completion);
  // POST "/pay/digital/currency/order" for the network `channelId`; an absent amount goes as "".
  static QDLTask addUSDTWithChannelId(int64_t channelId, const Text& orderRecharge, const ModelClass& modelClass,
                                      OVCompletionClosure completion);
  // GET "/pay/digital/currency/transferDetail" with "id".
  static QDLTask getUSDTWithUSDTId(const std::string& usdtId, const ModelClass& modelClass,
                                   OVCompletionClosure completion);
};
