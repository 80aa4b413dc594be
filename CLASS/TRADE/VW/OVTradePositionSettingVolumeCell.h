#pragma once
// The lots row of the stop sheets: a caption over the lots, shown only, never edited here.
// Owned by its table; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

namespace ui {
class Label;
}

class OVTradePositionSettingVolumeCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTradePositionSettingVolumeCell)
  void qrn_onInitViews() override;

  std::shared_ptr<ui::Label> lotsLabel;
};
