#pragma once
// The frame both money confirmations share (a card deposit, a withdrawal): a title, the amount
// and the payment means as centred pairs, a grey box of small title/value rows, and Cancel /
// Confirm side by side. Subclasses fill the rows and say where the box ends; while their request
// runs the popup cannot be dismissed. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/UIKitForward.h"

#include <memory>

class OVTitleValueView;

class OVMoneyConfirmPopup : public OVBasePopup {
 public:
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVTitleValueView> amountView, cardIssureView;
  std::shared_ptr<ui::View> maskBgView;
  std::shared_ptr<ui::Button> cancelButton, confirmButton;

  virtual void p_cancelAction() = 0;
  virtual void p_confirmAction() = 0;

 protected:
  static constexpr double kBoxRowHeight = 20;
  // A whole touch target each: the buttons end the popup, with only the dim that closes it below.
  static constexpr double kButtonHeight = 44;

  // Builds the title (its text from `titleKey`), the amount pair and the means pair (titled by
  // `meansKey`: where the money comes from or goes to), the box and the buttons.
  void setupConfirmViews(const char* titleKey, const char* meansKey = "Card_Recharge_Option");
  // A title/value row inside the box.
  std::shared_ptr<OVTitleValueView> addBoxRow(const char* titleKey);
  // Title, amount and means from the top, the means `meansHeight` high.
  void layoutHeader(double meansHeight);
  // A box row's frame starting at `y` inside the box.
  ui::Rect boxRowFrame(double y) const;
  // The box below the means down to `boxContentBottom` (+10), the buttons below it, and the
  // popup's own height.
  void layoutBoxAndButtons(double boxContentBottom);
  // No background dismissal and Cancel off while busy; Confirm too when asked.
  void setBusy(bool busy, bool confirmToo);
  double innerWidth() const;
};
