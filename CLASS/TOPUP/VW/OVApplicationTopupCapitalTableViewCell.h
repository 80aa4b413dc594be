#pragma once
// A card row with the current trading account's floating profit, equity and margin level, kept
// live by the trading-account manager: it listens from its build until it is destroyed and
// changes only the three figures on each capital change. The manager holds it weakly, so a
// destroyed cell gets no further call. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"

#include <memory>

namespace ui {
class Label;
}

class OVEdgeLabel;
class OVTitleValueView;

class OVApplicationTopupCapitalTableViewCell : public OVApplicationBaseTableViewCell,
                                               public OVTradeAccountManagerProtocol {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationTopupCapitalTableViewCell)

  void onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& capital) override;

  std::shared_ptr<ui::View> bgView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVEdgeLabel> markLabel;
  std::shared_ptr<OVTitleValueView> totalProfitView, totalEquityView, marginLevelView;

  void qrn_onInitViews() override;
};
