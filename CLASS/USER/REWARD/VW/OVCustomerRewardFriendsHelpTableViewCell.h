#pragma once
// A row of the friends' ranking: a card with the default avatar, the friend's name, the lots they
// traded and the bonus they contributed; the first three rows wear rank badges. The table owns
// it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <memory>

struct OVCustomerRewardFriendsRankingModel;

class OVCustomerRewardFriendsHelpTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVCustomerRewardFriendsHelpTableViewCell)
  void qrn_onInitViews() override;
  // `rank` counts from 0.
  void setModel(const OVCustomerRewardFriendsRankingModel& model, int64_t rank);

  ui::ViewPtr card;
  std::shared_ptr<ui::ImageView> rankImageView, avatarImageView;
  std::shared_ptr<ui::Label> nameL, lotsL, bonusL;
};
