#pragma once
// The profit row of the position detail screens: the headline profit beside its caption, and the
// three parts that make it up (profit without swap, swap, commission). Fed either by an open
// position or by a closed position's detail; the headline takes the rise colour above 0 and the
// fall colour otherwise. A refill sets texts and colours only. Owned by its table; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

class OVTitleValueView;
struct OVTradePositionModel;
struct OVTradeClosePositionDetailModel;
namespace ui {
class Label;
}

class OVTradePositionDetailProfitCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTradePositionDetailProfitCell)
  void qrn_onInitViews() override;

  void setPositionModel(const std::shared_ptr<OVTradePositionModel>& position);
  void setClosePositionDetailModel(const std::shared_ptr<OVTradeClosePositionDetailModel>& detail);

  std::shared_ptr<OVTradePositionModel> positionModel;
  std::shared_ptr<OVTradeClosePositionDetailModel> closePositionDetailModel;
  std::shared_ptr<OVTitleValueView> nameView;
  std::shared_ptr<ui::Label> profitLabel;
  std::shared_ptr<OVTitleValueView> profitWithOutStorgeView, swapView, commissionView;

 private:
  void p_fill(const std::string& withoutSwap, const std::string& swap, const std::string& commission,
              const std::string& headline);
};
