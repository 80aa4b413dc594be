#pragma once
// The frame popups share: one card of a fixed width that covers the popup and holds everything it
// shows, and the popup sized to the card's fitting height once the content stands. For the centred
// picture popups also a close cross in the card's top right corner, a picture across its top, and
// the trade popups' deposit offer (its button, the sentence with the amount underlined). Each popup
// builds its own texts and buttons in between. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/Font.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <string>

class OVCardPopup : public OVBasePopup {
 public:
  std::shared_ptr<ui::View> container;  // the card

  // Closes the popup, then opens the deposit screen.
  void p_onDepositAction();

 protected:
  // Adds `container`, in the theme's background when `filled`; corners of `cornerRadius` (when
  // above 0) clip its content.
  void p_addCard(bool filled, double cornerRadius = 0);
  // The card covers the popup, `width` wide.
  void p_pinCard(double width);
  // `picture` across the card's top, `height` tall.
  void p_pinTopPicture(ui::View& picture, double height);
  // A cross showing `imageName` that only closes the popup, named `accessibilityLabel` or "Close".
  std::shared_ptr<ui::Button> p_closeCross(const std::string& imageName, const std::string& accessibilityLabel = {});
  // The 24-point cross, 10 points in from the card's top and right edges.
  void p_pinCloseCrossTopRight(ui::View& cross);
  // The popup takes the card's fitting height at `width`; the presenter sizes it from there.
  void p_fitToCard(double width);

  // The filled deposit button ("Capital_Deposit"), running p_onDepositAction.
  std::shared_ptr<ui::Button> p_depositButton();
  // The text of `key` with its "%@" replaced by `amount`, the amount underlined in the offer's
  // blue and drawn in `font`; without "%@" the text as it is.
  static ui::AttributedString p_sentenceWithAmount(const std::string& key, const std::string& amount,
                                                   const ui::Font& font);
};
