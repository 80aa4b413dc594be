#pragma once
// The Zota payee screen's details row: a stack of titled input rows for the holder and the bank
// account, with a tip under the holder's name. The rows follow the region read once when the row
// is built: Japan adds the Katakana name, the account type and the branch, India the IFSC code.
// The holder's name is the signed-in user's and cannot be edited. The host makes the bank and
// account-type rows tap rows, requires what it needs and reads each row's fieldText; saved
// details fill the rows without running their change blocks, and nothing typed is written back.
// The table owns the row; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>
#include <vector>

namespace ui {
class Label;
}
class OVApplicationWithdrawZotaTextFieldView;
struct OVApplicationWithdrawZotaInfoModel;

class OVApplicationWithdrawZotaFillBankCardInfoTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawZotaFillBankCardInfoTableViewCell)

  void qrn_onInitViews() override;
  // None empties the bank and account rows (and the region's rows); the holder's name stays.
  void setInfoModel(std::shared_ptr<OVApplicationWithdrawZotaInfoModel> model);
  const std::shared_ptr<OVApplicationWithdrawZotaInfoModel>& infoModel() const { return infoModel_; }

  // The shown entries from the top (the tip included), as stacked.
  const std::vector<std::shared_ptr<ui::View>>& stackedViews() const { return stacked_; }

  // Rows; the region's own rows stay empty elsewhere ---
  std::shared_ptr<OVApplicationWithdrawZotaTextFieldView> nameView, jpKanakataView, jpBankAccountTypeView, bankView,
      jpBranchView, bankAccountNumberView, inIFSCCodeView;
  std::shared_ptr<ui::Label> descriptionLabel;

 private:
  std::shared_ptr<OVApplicationWithdrawZotaInfoModel> infoModel_;
  std::vector<std::shared_ptr<ui::View>> stacked_;
};
