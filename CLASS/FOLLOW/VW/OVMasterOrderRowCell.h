#pragma once
// What the open and the closed published-order rows share: the shadowed card, the symbol, the
// figures panel of three columns and a second line of three, in one style, and the fill of the
// texts both show. Subclasses place the side tag, the right of the symbol line and choose the
// columns. The table owns its rows; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "FOLLOW/VW/OVMasterFigureColumn.h"
#include "UIKit/Layout/Constraint.h"

#include <memory>
#include <string>

struct OVMasterFollowListModel;
namespace ui {
class Label;
}

class OVMasterOrderRowCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  static double rowHeight() { return 192; }
  double classRowHeight() const override { return rowHeight(); }

  std::shared_ptr<OVMasterFollowListModel> model;
  std::shared_ptr<ui::Label> symbolL, typeL, timeL, openPriceL, lotsL, profitL, sltpL, followsL;

 protected:
  // Builds the symbol label and the panel `panelTopOffset` below `panelTop` (none: the symbol),
  // holding open price, lots and profit.
  void p_setupSymbolAndPanel(const ui::ViewPtr& sideTag, const ui::ViewPtr& panelTop, double panelTopOffset);
  // Column `index` (0 left, 1 middle, 2 right) of the line 12 below the panel.
  OVMasterFigureColumn p_addSecondLineColumn(const std::string& captionKey, int index);
  // Symbol, side tag, open price, lots, stops and copiers of the order.
  void p_fillShared(const OVMasterFollowListModel& order);
  std::shared_ptr<ui::Label> p_rightLabel() const;

  ui::ViewPtr panel;

 private:
  OVMasterFigureColumn p_column(const std::string& captionKey, const ui::ViewPtr& holder, const ui::Anchor& top,
                                double topOffset, int index, double edgeInset);
};
