#pragma once
// How the order sheets send a change: the loading HUD covers the sheet and takes its touches, and a
// tap on the dim no longer closes it, until the answer is in, so an accepted change always reaches
// the sheet's own step. A refusal shows the server's message on the sheet. Nothing runs once the
// sheet is gone. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <functional>

// `send` starts the request with the completion it is handed.
void tradeOrderSend(OVBasePopup& sheet, const std::function<void(OVCompletionClosure)>& send,
                    std::function<void()> accepted);
