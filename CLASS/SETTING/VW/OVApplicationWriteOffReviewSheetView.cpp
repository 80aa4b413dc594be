#include "SETTING/VW/OVApplicationWriteOffReviewSheetView.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::string OVApplicationWriteOffReviewSheetView::titleText() const {
  return OVLocalizedString("Setting_Write_Off") + "\n" + OVLocalizedString("Recharge_History_StatusReview");
}

std::string OVApplicationWriteOffReviewSheetView::contentText() const {
  return OVLocalizedString("Setting_Write_Off_Confirm_Tip1") + "\n" + OVLocalizedString("Setting_Write_Off_Confirm_Tip2") +
         "\n" + OVLocalizedString("Setting_Write_Off_Confirm_Tip3");
}
