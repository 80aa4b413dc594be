#pragma once
// The popup of a fired price alert: a banner picture, the symbol, the prices at firing, the
// condition and the time, with "I know" and "View details" (which opens the symbol's page once
// the popup has gone). 248 x 295 whatever the screen. Built completely when made; held by the
// popup list while shown. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "MARKETS/ML/OVMarketsWarningNotificationModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

class OVMarketsWarningAlert : public OVBasePopup {
 public:
  static constexpr double kWidth = 248;
  static constexpr double kHeight = 295;
  static std::shared_ptr<OVMarketsWarningAlert> viewWithModel(std::shared_ptr<OVMarketsWarningNotificationModel> model);

  double widthAdaptePercent() const override { return kWidth / shorterScreenSide(); }
  // "vuvuz://orv/quotation/detail?symbolCode=" with the code percent-encoded.
  static std::string detailRoute(const std::string& symbolCode);

  std::shared_ptr<OVMarketsWarningNotificationModel> model;
  std::shared_ptr<ui::ImageView> topImageView;
  std::shared_ptr<ui::Label> titleL;
  std::shared_ptr<ui::Label> contentL;
  std::shared_ptr<ui::Button> iknowB;
  std::shared_ptr<ui::Button> detailB;

 private:
  void p_setupViews();
};
