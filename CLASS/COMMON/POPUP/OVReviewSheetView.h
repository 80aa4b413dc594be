#pragma once
// The base of the bottom sheets that say a request is under review: a two-line title, a message
// and a confirm button that closes the sheet, spanning the screen's shorter side with its top
// corners rounded. Subclasses give the texts. Held by the popup list while shown; main thread.

#include "COMMON/POPUP/OVRoundedSheetPopup.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <string>

class OVReviewSheetView : public OVRoundedSheetPopup {
 public:
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> contentLabel;
  std::shared_ptr<ui::Button> confirmButton;

  void setupViews() override;

 protected:
  virtual std::string titleText() const = 0;
  virtual std::string contentText() const = 0;
};
