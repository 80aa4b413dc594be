#pragma once
// The bottom sheet saying an account deletion request is already under review: "Delete account /
// Under review", the first three deletion tips and a confirm button that only closes it. Shown
// by the deletion flow on the about-us screen; held by the popup list while shown; main thread.

#include "COMMON/POPUP/OVReviewSheetView.h"

class OVApplicationWriteOffReviewSheetView : public OVReviewSheetView {
 protected:
  std::string titleText() const override;
  std::string contentText() const override;
};
