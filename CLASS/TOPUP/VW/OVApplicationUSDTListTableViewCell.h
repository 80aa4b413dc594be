#pragma once
// One crypto network on the network list: name, the range it accepts and its fee, on a card that
// gets a border in the main colour while selected. The unavailable variant shows the range in red
// with a "!" badge. The table owns the rows. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}
struct OVApplicationPathwayModel;

class OVApplicationUSDTListTableViewCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVApplicationUSDTListTableViewCell)

  void qrn_onInitViews() override;
  void setChannelModel(std::shared_ptr<OVApplicationPathwayModel> channel);
  const std::shared_ptr<OVApplicationPathwayModel>& channelModel() const { return channelModel_; }
  void setSelected(bool selected, bool animated = false) override;

  std::shared_ptr<ui::Label> titleLabel, markLabel, infoLabel;

 private:
  std::shared_ptr<OVApplicationPathwayModel> channelModel_;
};

class OVApplicationUSDTUnAvaiableListTableViewCell : public OVApplicationUSDTListTableViewCell {
 public:
  using OVApplicationUSDTListTableViewCell::OVApplicationUSDTListTableViewCell;
  OV_CELL_CLASS(OVApplicationUSDTUnAvaiableListTableViewCell)

  void qrn_onInitViews() override;
  std::shared_ptr<ui::Label> badgeLabel;
  // Declared for the row's dot; never created.
  std::shared_ptr<ui::ImageView> dotImageView;
};
