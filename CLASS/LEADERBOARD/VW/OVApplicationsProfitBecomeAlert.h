#pragma once
// The popup that announces the user's place in the daily profit ranking: a picture header with
// the day's profit, the rank in large figures, the reward when there is one, and a trade button
// that closes the popup and then opens the Markets tab. 295 points wide on every device, as high
// as its content. Held by the popup list while shown; its buttons hold it weakly. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "LEADERBOARD/ML/OVApplicationsProfitBecomeModel.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVApplicationsProfitBecomeAlert : public OVBasePopup {
 public:
  static constexpr double kWidth = 295;
  // Between the dismissal and the Markets tab.
  static constexpr double kTradeRouteDelay = 0.25;

  static std::shared_ptr<OVApplicationsProfitBecomeAlert> viewWithModel(
      std::shared_ptr<const OVApplicationsProfitBecomeModel> model);

  double widthAdaptePercent() const override { return kWidth / shorterScreenSide(); }

  // The two texts as built from a result.
  static ui::AttributedString titleText(const OVApplicationsProfitBecomeModel& model);
  static ui::AttributedString contentText(const OVApplicationsProfitBecomeModel& model);

  void p_onTradeAction();

  std::shared_ptr<const OVApplicationsProfitBecomeModel> model;
  std::shared_ptr<ui::ImageView> backgroudImageView;
  std::shared_ptr<ui::Label> titleLabel, contentLabel;
  std::shared_ptr<ui::Button> tradeButton, closeButton;

 private:
  void p_setupViews();
};
