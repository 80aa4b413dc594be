#pragma once
// The Me tab's invite banner: a dark panel with the invitation title and an "Invite >>" button;
// a tap on either opens the invite-friends home. The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <memory>

class OVCustomerInviteCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVCustomerInviteCell)
  void qrn_onInitViews() override;
  static void p_inviteAction();

  ui::ViewPtr container, leftContainer;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Button> inviteButton;
  std::shared_ptr<ui::ImageView> inviteImageView;
};
