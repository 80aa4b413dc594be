#pragma once
// One recommended task in the bonus centre's strip: its icon, its name and the status pill (the
// reward of an open task, the received mark of a finished one). Three fill the strip's width. The
// collection owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/UIKitForward.h"

#include <memory>

struct OVCustomerRewardTaskModel;

class OVCustomerRewardTaskGridView : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVCustomerRewardTaskGridView"; }
  // (S - 30) / 3 by 140, S the screen's short side.
  static ui::Size itemSize();
  void qrn_onInitViews() override;
  // No task only forgets the kept one.
  void setModel(std::shared_ptr<OVCustomerRewardTaskModel> model);

  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> titleL, statusL;
  std::shared_ptr<OVCustomerRewardTaskModel> model;
};
