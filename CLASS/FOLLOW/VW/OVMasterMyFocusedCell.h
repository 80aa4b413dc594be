#pragma once
// One watched master: avatar, name with the master badge, the weekly profit rate (its value in
// the title colour, "--" for a user who is no master now), and the watch or watched button of
// the row's state. A tap asks the list through `followBlock` (the wanted state, the master's id);
// the row's state changes only when the list says the server agreed. 54 high. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "FOLLOW/ML/OVMasterFocusListModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <string>

class OVMasterMyFocusedCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMasterMyFocusedCell)
  static double rowHeight() { return 54; }

  void qrn_onInitViews() override;
  // None leaves the row as it is.
  void setModel(const std::shared_ptr<OVMasterFocusListModel>& model);
  void setFollowBlock(std::function<void(bool follow, const std::string& masterId)> block) {
    followBlock = std::move(block);
  }

  std::shared_ptr<OVMasterFocusListModel> model;
  std::function<void(bool, const std::string&)> followBlock;
  std::shared_ptr<ui::ImageView> avatar, statusImageV;
  std::shared_ptr<ui::Label> nickNameL, rateL;
  std::shared_ptr<ui::Button> watchB, watchedB;

 private:
  void p_tap(bool follow);
};
