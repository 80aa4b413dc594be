#pragma once
// The card row of one master period: four figure boxes (closed trades, lots, profit, profit rate),
// each with what the period reached and either what is still needed, in grey, or the done text in
// orange. A remaining amount above zero is still needed; zero, less or no number is done. Used by
// the progress screen (this week and this month) and the past periods. The table owns it; main
// thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

struct OVMasterRecordModel;
class OVMasterTranscationDataNewCellView;

class OVMasterTranscationDataNewCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVMasterTranscationDataNewCell)
  static double rowHeight() { return 178; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // Stores both; a record fills the four boxes, nil changes nothing else.
  void handleModel(std::shared_ptr<OVMasterRecordModel> model, bool isMonth);

  std::shared_ptr<OVMasterTranscationDataNewCellView> closeCountView, lotsView, profitView, rateView;
  std::shared_ptr<OVMasterRecordModel> model;
  bool isMonth = false;
};
