#pragma once
// The row of an empty list: the empty picture and the localised "Load_Tip_Empty" under it,
// centred in the cell. The table owns it. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

class OVApplicationEmptyCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationEmptyCell)
  void qrn_onInitViews() override;
  void layoutSubviews() override;

  ui::ViewPtr container;
  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> tipLabel;
};
