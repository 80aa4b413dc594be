#pragma once
// One row of the bank account type sheet: the type's display text centred on a grey pill that
// shows only while the row is the selected one. The table owns its rows; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

struct OVApplicationWithdrawZotaAccountTypeModel;
namespace ui {
class Label;
}

class OVApplicationWithdrawZotaAccountTypeTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawZotaAccountTypeTableViewCell)
  static double rowHeight() { return 54; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setType(const std::shared_ptr<OVApplicationWithdrawZotaAccountTypeModel>& type);
  // The selected look (pill shown, title colour) or the plain one (no pill, grey text).
  void selectCell(bool selected);

  std::shared_ptr<OVApplicationWithdrawZotaAccountTypeModel> type;
  std::shared_ptr<ui::Label> textLable;
  ui::ViewPtr bgView;
};
