#include "TRADE/VW/OVTradeOrderSend.h"

#include "CATEGORY/UIView+ZUDHud.h"

void tradeOrderSend(ui::View& sheet, const std::function<void(OVCompletionClosure)>& send,
                    std::function<void()> accepted) {
  ov_showHUDLoading(sheet.shared_from_this());
  std::weak_ptr<ui::View> weak = sheet.shared_from_this();
  send([weak, accepted = std::move(accepted)](const OVResponse& r) {
    auto s = weak.lock();
    if (!s) return;
    ov_dismissHUDLoading(s);
    if (r.responseCode != 200) {
      ov_showHUDMessage(s, r.responseMessage);
      return;
    }
    if (accepted) accepted();
  });
}
