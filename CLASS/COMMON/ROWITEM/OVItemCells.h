#pragma once
// The two ready cells of row items: a title with a switch (its block hears the user's flips only)
// and a cell that holds its row item. Their table owns them. Main thread only.

#include "COMMON/ROWITEM/OVRowItem.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/Switch.h"

#include <functional>
#include <memory>

class OVItemSwitchCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVItemSwitchCell)
  void qrn_onInitViews() override;
  void layoutSubviews() override;

  std::shared_ptr<ui::Switch> aSwitch;
  std::function<void(bool on)> onSwitchValueChangeBlock;
};

class OVItemCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVItemCell)
  std::shared_ptr<OVRowItem> cellModel;
};
