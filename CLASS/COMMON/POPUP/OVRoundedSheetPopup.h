#pragma once
// The frame of the bottom sheets with a plain card: the sheet and its card in the theme's
// background, as wide as the screen's shorter side, a left-aligned title 30 points below the top,
// the height the card's content needs, and the top corners rounded once the sheet is laid out.
// Each sheet builds its own rows between the title and the bottom. Main thread only.

#include "COMMON/POPUP/OVCardPopup.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <string>

class OVRoundedSheetPopup : public OVCardPopup {
 public:
  double widthAdaptePercent() const override { return 1.0; }

 protected:
  // The sheet's background and its card; answers the sheet's width.
  double p_addSheetCard();
  // The title showing `text`, added to the card.
  std::shared_ptr<ui::Label> p_addSheetTitle(const std::string& text);
  // The title 20 points in from the card's sides and 30 below its top.
  void p_pinSheetTitle(ui::View& title);
  // The sheet takes the card's fitting height at `width`, then rounds its top corners.
  void p_fitAndRoundTop(double width);
};
