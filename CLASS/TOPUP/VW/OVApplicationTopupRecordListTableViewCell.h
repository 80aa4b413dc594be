#pragma once
// One manual deposit order in the order list: a card with the deposit amount, the amount paid,
// the order time and number, the server's status text in a status colour and, while the order can
// still be acted on, a button that reopens it (the list decides what opening means). The list's
// table owns it. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Button;
class Label;
}
class OVTitleValueView;
struct OVApplicationBaseTransferModel;

class OVApplicationTopupRecordListTableViewCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVApplicationTopupRecordListTableViewCell)

  void qrn_onInitViews() override;
  virtual void setRecordModel(std::shared_ptr<OVApplicationBaseTransferModel> model);
  const std::shared_ptr<OVApplicationBaseTransferModel>& recordModel() const { return recordModel_; }
  void p_onCheckAction(ui::Button& sender);

  std::function<void()> onCheckActionBlock;
  std::vector<std::shared_ptr<OVTitleValueView>> mArray;
  std::shared_ptr<ui::Label> statusLable;
  std::shared_ptr<ui::Button> checkButton;
  std::shared_ptr<OVTitleValueView> amountView, actualAmountView, orderTimeView, orderNumView;

 private:
  std::shared_ptr<OVApplicationBaseTransferModel> recordModel_;
};
