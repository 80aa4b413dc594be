#pragma once
// One chat identity of the signed-in user as a card: photo with the camera badge that edits it,
// nickname with its edit button, "IM ID:" and the id, the unread badge, and for the current
// identity a green dot and a border in the main colour. It only shows; the screen edits and
// switches. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>

class OVEdgeLabel;
struct OVIMImUserInfoModel;

class OVIMSwitchAccountCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVIMSwitchAccountCell)
  static double rowHeight() { return 78; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;

  // None changes nothing. The current identity is the signed-in user's.
  void setModel(std::shared_ptr<OVIMImUserInfoModel> m);

  std::shared_ptr<OVIMImUserInfoModel> model;
  std::function<void()> editNameBlock;
  std::function<void()> editAvatarBlock;

  ui::ViewPtr container;
  std::shared_ptr<ui::ImageView> avatarImageView;
  std::shared_ptr<ui::ImageView> cameraImageView;
  ui::ViewPtr dotView;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Label> accountLabel;
  std::shared_ptr<ui::Button> editButton;
  std::shared_ptr<OVEdgeLabel> unreadCountLabel;
};
