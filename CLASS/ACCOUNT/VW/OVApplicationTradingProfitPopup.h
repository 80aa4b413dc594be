#pragma once
// The centred popup that congratulates a user with a live account but no first deposit on a
// profitable close: the closed trade (side, lots, symbol), its profit in large figures, the
// account's equity in a sentence, and three ways out (deposit, never again for this user, close).
// Its texts are fixed when built from the position it is handed and the equity of that moment.
// Held by the popup list while shown; its buttons hold it weakly. Main thread only.

#include "COMMON/POPUP/OVCardPopup.h"
#include "TRADE/ML/OVTradePositionModel.h"

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

class OVApplicationTradingProfitPopup : public OVCardPopup {
 public:
  // Per-user defaults flag (with "_" and the user id appended): set once the user declined.
  static constexpr const char* kNotShowProfitAlertKey = "kNotShowProfitAlertKey";

  static std::shared_ptr<OVApplicationTradingProfitPopup> viewWithModel(const OVTradePositionModel& model);

  std::shared_ptr<OVTradePositionModel> position;
  std::shared_ptr<ui::View> backgroundCard;  // the white card under the ribbon
  std::shared_ptr<ui::Label> topLabel, titleLabel, profitLabel, subtitleLabel;
  std::shared_ptr<ui::Button> depositButton, noTipButton, closeButton;

  // 320 points wide on every device.
  double widthAdaptePercent() const override { return 320 / shorterScreenSide(); }

  // The texts, as built from `position` and the equity now.
  static std::string profitText(const OVTradePositionModel& position);
  static std::string equityText();

  void p_onNoTipAction();

 private:
  void p_setupViews();
};
