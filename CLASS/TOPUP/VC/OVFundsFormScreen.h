#pragma once
// The frame the deposit and withdrawal forms share: Next along the bottom, the table on the grey
// background with the hairline under it and the safe-trading banner as its footer, whose notice
// speaks of deposits or withdrawals, and the push of the next step. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <optional>

class OVApplicationSafeServiceView;

class OVFundsFormScreen : public OVApplicationBaseTableViewController {
 public:
  // `isDraw`: the safe notice in the withdrawal wording.
  explicit OVFundsFormScreen(bool isDraw) : isDraw_(isDraw) {}

  const std::shared_ptr<ui::Button>& nexButton() const { return nexButton_; }
  std::shared_ptr<OVApplicationSafeServiceView> safeView;

  bool zud_navigationShadowImageHidden() const override { return false; }
  virtual void p_onNextButtonAction() = 0;
  // The safe-trading notice; its customer service opens the default service chat.
  void p_showSafeAlert();

 protected:
  // "Next", 25 in from each side and 34 above the bottom.
  void p_addNextButton();
  // The table's look and heights, the hairline under it and the safe banner as its footer (the
  // footer on `footerBackground` when one is given).
  void p_setupFundsTable(const std::optional<ui::Color>& footerBackground);
  void p_push(const ui::ViewControllerPtr& screen);
  // The rows take their new heights, without animation.
  void p_refreshHeights();

  std::shared_ptr<ui::Button> nexButton_;

 private:
  bool isDraw_;
};
