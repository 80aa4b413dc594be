#pragma once
// The confirmation popup that cancels one pending order: it names the order (symbol, side, lots,
// pending price) and, on confirm, sends the cancel for it. A refusal stays on the popup with the
// server's message; an accepted cancel runs the opener's block once and closes. It never looks at
// market hours: the opener decides whether to offer it. Held by the popup list while shown; main
// thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/UIKitForward.h"

#include <functional>
#include <memory>

struct OVTradePendingModel;

class OVTradePendingCancelView : public OVBasePopup {
 public:
  // Builds the popup for the opener's own order and shows it over `controller`.
  static void showCancelPending(const std::shared_ptr<OVTradePendingModel>& pending,
                                const std::shared_ptr<ui::ViewController>& controller, std::function<void()> onSuccessBlock);

  void setupViews() override;
  double widthAdaptePercent() const override { return 0.6; }
  // Stores the order and fills the labels from it.
  void setPendingModel(const std::shared_ptr<OVTradePendingModel>& pending);

  // Actions ---
  void p_onCanacleAction();
  void p_onConfirmAction();

  std::shared_ptr<OVTradePendingModel> pendingModel;
  std::function<void()> onSuccessBlock;
  std::shared_ptr<ui::Label> titleLabel, symbolLabel, sideLabel, lotsLabel, priceLabel;
  std::shared_ptr<ui::Button> cancelButton, confirmButton;
};
