#pragma once
// The summary card under a deposit order's timeline: a gradient band with the deposit amount, then
// the order number and three lines that add up: the amount, the fee with its rate, and the total
// in USD (with what it came to in the currency paid, for payments in another one), called paid
// only once it was. The withdrawal summary subclasses it and places the rows again. Main thread
// only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}
class OVTitleValueView;
struct OVApplicationTopupOrderDetailModel;
struct OVApplicationWithdrawRecordModel;

// Whether a deposit order in this status word has been paid: not while it awaits payment, nor
// once it was declined, failed or timed out.
bool ov_depositWasPaid(const std::string& status);

class OVApplicationAuditInfoCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVApplicationAuditInfoCell)

  void qrn_onInitViews() override;
  void setInfoModel(std::shared_ptr<OVApplicationTopupOrderDetailModel> model);
  const std::shared_ptr<OVApplicationTopupOrderDetailModel>& infoModel() const { return infoModel_; }

  std::shared_ptr<ui::View> headerView;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<OVTitleValueView> orderNumberView, amountView, rateView, feeView;

 private:
  std::shared_ptr<OVApplicationTopupOrderDetailModel> infoModel_;
};

// The summary card of a withdrawal's progress: the requested amount in the band, then the order
// number, the bank and card, the fee (its line folds away when there is none), the conversion
// into the currency received and the amount received. It fills from a withdrawal record, never
// from a deposit order. Main thread only.
class OVApplicationWithdrawAuditInfoTableViewCell : public OVApplicationAuditInfoCell {
 public:
  using OVApplicationAuditInfoCell::OVApplicationAuditInfoCell;
  OV_CELL_CLASS(OVApplicationWithdrawAuditInfoTableViewCell)

  void qrn_onInitViews() override;
  void setDrawInfoModel(std::shared_ptr<OVApplicationWithdrawRecordModel> model);
  const std::shared_ptr<OVApplicationWithdrawRecordModel>& drawInfoModel() const { return drawInfoModel_; }

  std::shared_ptr<OVTitleValueView> bankView;

 private:
  // The conversion line under the fee line, or under the bank line while the fee is folded away.
  void p_placeFeeView(bool shown);
  std::shared_ptr<OVApplicationWithdrawRecordModel> drawInfoModel_;
};
