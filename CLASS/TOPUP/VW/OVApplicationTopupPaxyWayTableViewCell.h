#pragma once
// The selected-channel row of the funds forms: "Deposit_Options" over the channel's icon, name,
// limits (deposit channels) and a change arrow the host may hide. It only displays; the host
// decides what a tap does. Its table owns it. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <memory>

struct OVApplicationPathwayModel;
struct OVApplicationWithdrawChannelModel;

class OVApplicationTopupPaxyWayTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationTopupPaxyWayTableViewCell)

  void setChannelModel(std::shared_ptr<OVApplicationPathwayModel> channel);
  void setDrawChannelModel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel);
  const std::shared_ptr<OVApplicationPathwayModel>& channelModel() const { return channelModel_; }
  const std::shared_ptr<OVApplicationWithdrawChannelModel>& drawChannelModel() const { return drawChannelModel_; }

  std::shared_ptr<ui::View> container;
  std::shared_ptr<ui::Label> titleLabel, channelLabel, limitLabel;
  std::shared_ptr<ui::ImageView> logoImageView, exchangeImageV;

  void qrn_onInitViews() override;

 private:
  std::shared_ptr<OVApplicationPathwayModel> channelModel_;
  std::shared_ptr<OVApplicationWithdrawChannelModel> drawChannelModel_;
};
