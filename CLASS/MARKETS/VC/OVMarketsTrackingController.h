#pragma once
// Stand-in for the market-movers page until its feature lands: a placeholder page under the
// class's own name that hides the movers' dot whenever it loads, as the real page does with each
// load of its list. Main thread.

#include "BASE/OVApplicationSGPageControllerProtocol.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "Foundation/NotificationCenter.h"

inline constexpr const char* kMarketFluctuationShowNotification = "kMarketFluctuationShowNotification";
inline constexpr const char* kMarketFluctuationHideNotification = "kMarketFluctuationHideNotification";

class OVMarketsTrackingController : public OVPlaceholderController, public OVApplicationSGPageControllerProtocol {
 public:
  OVMarketsTrackingController() : OVPlaceholderController("Market movers") {}
  void viewDidLoad() override {
    OVPlaceholderController::viewDidLoad();
    foundation::NotificationCenter::defaultCenter().post(kMarketFluctuationHideNotification);
  }
};
