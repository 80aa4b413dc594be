#pragma once
// One row of a symbol's alert list: the condition with its price, the frequency and the alert's
// on/off switch, whose change reports the row's alert. Rows do not hear quotes. Owned by the
// table; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/ML/OVMarketsWarningModel.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"

#include <functional>
#include <memory>

class OVMarketsWarningTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsWarningTableViewCell)
  static double rowHeight() { return 56; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVMarketsWarningModel> model);
  const std::shared_ptr<OVMarketsWarningModel>& model() const { return model_; }

  std::function<void(const std::shared_ptr<OVMarketsWarningModel>&)> switchChangedBlock;
  std::shared_ptr<ui::Label> titleL;
  std::shared_ptr<ui::Label> descL;
  std::shared_ptr<ui::Switch> switchView;

 private:
  std::shared_ptr<OVMarketsWarningModel> model_;
};
