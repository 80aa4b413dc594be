#include "TRADE/VW/OVTradeOrderSend.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"

void tradeOrderSend(OVBasePopup& sheet, const std::function<void(OVCompletionClosure)>& send,
                    std::function<void()> accepted) {
  ov_showHUDLoading(sheet.shared_from_this());
  const auto presenter = sheet.popupController();
  const bool dismissible = presenter ? presenter->dismissOnBackgroundTap : sheet.backgoundTapDismissEnable;
  sheet.setBackgroundTapDismissal(false);
  auto weak = foundation::weakSelf(&sheet);
  send([weak, dismissible, accepted = std::move(accepted)](const OVResponse& r) {
    auto s = weak.lock();
    if (!s) return;
    ov_dismissHUDLoading(s);
    s->setBackgroundTapDismissal(dismissible);
    if (r.responseCode != 200) {
      ov_showHUDMessage(s, r.responseMessage);
      return;
    }
    if (accepted) accepted();
  });
}
