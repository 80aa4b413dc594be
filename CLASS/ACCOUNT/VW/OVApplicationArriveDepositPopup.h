#pragma once
// Tells the user a deposit has been credited: a header picture, a title, one line per reward that
// came with it and a trade button that opens the quotation tab once the popup has gone; the close
// cross and a background tap only close it. 315 points wide. Held by the popup list while shown;
// main thread only.

#include "COMMON/POPUP/OVCardPopup.h"
#include "UIKit/UIKitForward.h"

#include <memory>

struct OVApplicationArriveDepositInfoModel;

class OVApplicationArriveDepositPopup : public OVCardPopup {
 public:
  static std::shared_ptr<OVApplicationArriveDepositPopup> viewWithModel(
      std::shared_ptr<OVApplicationArriveDepositInfoModel> model);

  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Button> closeButton;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subtitleLabel;
  std::shared_ptr<ui::Button> tradeButton;
  std::shared_ptr<OVApplicationArriveDepositInfoModel> model;

  double widthAdaptePercent() const override { return 315 / shorterScreenSide(); }

  // The route the trade button opens.
  static std::string tradeRoute();

 private:
  void p_setupViews();
};
