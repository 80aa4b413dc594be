#pragma once
// The watch-list row while the list is edited: code and name, a star that marks the symbol for
// removal (the mark lives in the model, u_unWatchFlag) and a drag-handle picture; the list's own
// long press does the reordering. The list hands it models; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVMarketsWatchListEditCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsWatchListEditCell)

  void qrn_onInitViews() override;
  // None leaves the row as it was.
  void setModel(std::shared_ptr<OVMarketsSymbolModel> model);

  std::shared_ptr<OVMarketsSymbolModel> model;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Label> descLabel;
  // Selected: the symbol stays.
  std::shared_ptr<ui::Button> deleteB;
  std::shared_ptr<ui::ImageView> sortImageV;
};
