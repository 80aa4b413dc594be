#pragma once
// A table cell hosting a plain form row for table-based forms, inset 20 points left and right, without
// a selection highlight; the list screen sets the row's title, placeholder, limit and blocks per
// index path. The table owns the cell, the cell its row. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"

#include <memory>

class OVApplicationNormalInputCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationNormalInputCell)
  void qrn_onInitViews() override;
  const std::shared_ptr<OVApplicationNomalInputView>& normalInputView();

 private:
  std::shared_ptr<OVApplicationNomalInputView> normalInputView_;
};
