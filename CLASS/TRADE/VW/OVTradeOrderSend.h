#pragma once
// How the order sheets send a change: the loading HUD covers the sheet and takes its touches until
// the answer is in; a refusal shows the server's message on the sheet, an acceptance runs the
// sheet's own step. Nothing runs once the sheet is gone. Main thread only.

#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "UIKit/Views/View.h"

#include <functional>

// `send` starts the request with the completion it is handed.
void tradeOrderSend(ui::View& sheet, const std::function<void(OVCompletionClosure)>& send,
                    std::function<void()> accepted);
