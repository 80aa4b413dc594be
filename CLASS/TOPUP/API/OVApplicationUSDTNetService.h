#pragma once
// The crypto-deposit service, as far as the deposit form needs it until the manual deposits land:
// the purchase tutorial's addresses. Class operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVApplicationUSDTNetService : public OVBaseNetwork {
 public:
  // GET "/pay/digital/currency/tutorial"; "data" holds "url" and "videoUrl".
  static QDLTask getTutorialWithCompletionBlock(OVCompletionClosure completion);
};
