#pragma once
// The bottom sheet saying the live-account application is under review: a two-line title, one
// message and a confirm button. Building it asks the trading-account manager to refresh the
// opening information and the account list, so every listener learns the new state. The dismiss
// block the caller sets runs once, after the sheet has gone, whichever way it was closed. As
// wide as the screen's shorter side. Held by the popup list while shown; main thread only.

#include "COMMON/POPUP/OVReviewSheetView.h"

#include <string>

class OVTradeActiveLiveReviewSheetView : public OVReviewSheetView {
 public:
  void setupViews() override;

 protected:
  std::string titleText() const override;
  std::string contentText() const override;
};
