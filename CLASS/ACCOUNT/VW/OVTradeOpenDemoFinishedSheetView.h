#pragma once
// The bottom sheet shown once a demo account has been opened: a title, a banner that leads to
// live-account opening, and a box with the demo account's rules. Closing it by its button or a
// background tap runs the dismiss block its caller set; the banner replaces that block with the
// live-account operation, run once the sheet has gone. As wide as the screen's shorter side.
// Held by the popup list while shown; main thread only.

#include "COMMON/POPUP/OVRoundedSheetPopup.h"
#include "UIKit/UIKitForward.h"

#include <memory>

class OVEdgeLabel;

class OVTradeOpenDemoFinishedSheetView : public OVRoundedSheetPopup {
 public:
  std::shared_ptr<ui::Button> closeButton;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::ImageView> liveBackgroundImageView;
  std::shared_ptr<ui::Label> openLiveLabel;
  std::shared_ptr<OVEdgeLabel> contentLabel;

  void setupViews() override;

  // Closes the sheet, then starts live-account opening from the screen on top.
  void p_openLiveAction();

 private:
  void p_setBannerText(double textWidth);
};
