#pragma once
// A table cell hosting a password row for table-based forms, inset 20 points left and right, without
// a selection highlight; the list screen sets the row's title, placeholder, limit and blocks per
// index path. The table owns the cell, the cell its row. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"

#include <memory>

class OVApplicationPwdInputCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationPwdInputCell)
  void qrn_onInitViews() override;
  const std::shared_ptr<OVApplicationPwdInputView>& pwdInputView();

 private:
  std::shared_ptr<OVApplicationPwdInputView> pwdInputView_;
};
