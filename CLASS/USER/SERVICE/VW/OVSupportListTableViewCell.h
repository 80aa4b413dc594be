#pragma once
// One customer-service channel in the list: its icon, its title and value (as the channel's kind
// shows them) and a disclosure sign. The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <memory>

struct OVSupportModel;

class OVSupportListTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  static std::string cellID() { return "OVSupportListTableViewCell"; }
  std::string className() const override { return cellID(); }

  void qrn_onInitViews() override;
  void setServiceModel(const std::shared_ptr<OVSupportModel>& model);

  std::shared_ptr<ui::ImageView> iconImageView;
  std::shared_ptr<ui::Label> nameLabel, infoLabel;
};
