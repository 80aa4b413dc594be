#pragma once
// The crypto purchase guide row of the deposit form: where to buy coins, a buy button and a video
// tutorial button, each running an action the form sets (none: the tap does nothing). The
// description and the buy title are stored encoded in the string tables. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <functional>
#include <memory>

class OVApplicationTopupBinanceTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationTopupBinanceTableViewCell)

  std::function<void()> buyBlock;
  std::function<void()> videoBlock;

  std::shared_ptr<ui::View> container;
  std::shared_ptr<ui::Label> nameLabel, descriptionLabel;
  std::shared_ptr<ui::Button> buyButton, videoButton;

  void qrn_onInitViews() override;
};
