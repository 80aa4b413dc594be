#pragma once
// The row of a published order closed in full: symbol and side, open-to-close time, open price,
// lots and the final profit, stops, copiers and the bonus the order earned. It does not follow
// quotes. The table owns it; main thread only.

#include "FOLLOW/VW/OVMasterOrderRowCell.h"

#include <memory>

class OVMasterHistoryCell : public OVMasterOrderRowCell {
 public:
  using OVMasterOrderRowCell::OVMasterOrderRowCell;
  OV_CELL_CLASS(OVMasterHistoryCell)

  void qrn_onInitViews() override;
  // Redraws everything from the order; nil only clears the property.
  void setModel(const std::shared_ptr<OVMasterFollowListModel>& model);

  std::shared_ptr<ui::Label> bonusL;
};
