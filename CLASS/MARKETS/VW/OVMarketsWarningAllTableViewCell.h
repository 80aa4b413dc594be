#pragma once
// One alert row of the all-alerts list: the condition with its price, the frequency and, for an
// alert that is switched off, the closed tag. The edit variant moves the texts right of the
// section's check mark. Owned by the table; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "MARKETS/ML/OVMarketsWarningModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVMarketsWarningAllTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsWarningAllTableViewCell)
  static double rowHeight() { return 55; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVMarketsWarningModel> model);
  const std::shared_ptr<OVMarketsWarningModel>& model() const { return model_; }

  std::shared_ptr<ui::Label> titleL;
  std::shared_ptr<ui::Label> descL;
  std::shared_ptr<OVEdgeLabel> closeL;

 protected:
  // Left edge of the texts.
  virtual double textLeft() const { return 15; }

 private:
  std::shared_ptr<OVMarketsWarningModel> model_;
};

class OVMarketsWarningAllEditTableViewCell : public OVMarketsWarningAllTableViewCell {
 public:
  using OVMarketsWarningAllTableViewCell::OVMarketsWarningAllTableViewCell;
  OV_CELL_CLASS(OVMarketsWarningAllEditTableViewCell)

 protected:
  double textLeft() const override { return 36; }
};
