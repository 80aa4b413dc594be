#pragma once
// Stand-in for the rankings feature's daily profit-ranking popup until it lands: the standard
// alert with the result, a close button and "Btn_Trade_Now", which also opens the quotation tab.
// It has no dismiss closure of its own; the caller sets one. Main thread only.

#include "COMMON/POPUP/OVPopup.h"
#include "LEADERBOARD/ML/OVApplicationsProfitBecomeModel.h"

#include <memory>

class OVApplicationsProfitBecomeAlert : public OVPopup {
 public:
  static std::shared_ptr<OVApplicationsProfitBecomeAlert> viewWithModel(
      std::shared_ptr<const OVApplicationsProfitBecomeModel> model);
  std::shared_ptr<const OVApplicationsProfitBecomeModel> model;
};
