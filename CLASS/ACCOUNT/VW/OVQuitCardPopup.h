#pragma once
// The card that holds back a user leaving the opening flow or the identity form: the picture in
// the top right corner, the close cross, the headline, the bullet lines, Continue (it only closes
// the card) and the give-up link, which closes the card and then runs the screen's way out. The
// close cross and a background tap only close it. 315 points wide. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <string>

class OVQuitCardPopup : public OVBasePopup {
 public:
  static constexpr double kQuitCardWidth = 315;

  std::shared_ptr<ui::View> container;
  std::shared_ptr<ui::Button> closeButton;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subTitleLabel;
  std::shared_ptr<ui::Button> continueButton;
  std::shared_ptr<ui::Button> giveupButton;
  std::shared_ptr<ui::ImageView> imageView;

  double widthAdaptePercent() const override { return kQuitCardWidth / shorterScreenSide(); }

 protected:
  struct QuitCardContent {
    std::string closeImage;
    bool showsPicture = true;
    ui::AttributedString title;
    ui::AttributedString bullets;
    // "Give up" and the amount given up.
    std::string giveupTitle;
    std::function<void()> afterGiveup;
  };
  // Builds the card's views into the container, in this order (the picture at the back).
  void p_buildQuitCard(QuitCardContent content);
  // Lays the card out and fits its height.
  void p_layoutQuitCard();
};
