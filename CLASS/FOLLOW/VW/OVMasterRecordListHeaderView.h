#pragma once
// The section header of one past master period: "became master", the period's dates beside it
// and the final place in the period's ranking under it. The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/Views/Label.h"

#include <memory>

struct OVMasterRecordModel;

class OVMasterRecordListHeaderView : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVMasterRecordListHeaderView"; }
  static double viewHeight() { return 58; }

  void p_setupViews() override;
  // Stores the record; one that is not nil fills the three lines.
  void setModel(std::shared_ptr<OVMasterRecordModel> model);

  std::shared_ptr<ui::Label> titleL, timeL, rankL;
  std::shared_ptr<OVMasterRecordModel> model;
};
