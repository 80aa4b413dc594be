#pragma once
// The row of one conversation in the message centre's lists: the base row's card full width, the
// avatar, name, latest message, "MM-dd HH:mm" time, uncapped unread count and mute mark; in
// multi-select a check mark on chosen rows (flashing once while no flash runs) and a veil over
// the avatar of the others. It follows group name and photo changes. The table owns it; main thread.

#include "ADVISORY/VW/OVAdvisoryTableViewCell.h"
#include "Foundation/NotificationCenter.h"

#include <memory>

struct OVIMListModel;

class OVIMMessageTableViewCell : public OVAdvisoryTableViewCell {
 public:
  using OVAdvisoryTableViewCell::OVAdvisoryTableViewCell;
  OV_CELL_CLASS(OVIMMessageTableViewCell)

  std::shared_ptr<OVIMListModel> model;
  std::shared_ptr<ui::View> iconImageViewCover;
  std::shared_ptr<ui::ImageView> selectImageView;
  bool selectFlag = false;
  bool isAnimating = false;

  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVIMListModel> conversation);
  void setSelectFlag(bool selected);
  void p_chatInfoChanged(const foundation::Notification& notification);

 private:
  foundation::NotificationCenter::Token chatInfoObserver_;
};
