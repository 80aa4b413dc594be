#pragma once
// The Zota payee bank-card rows. The card row shows one saved card: the bank's name over the
// account number with all but its last four characters masked, and an Edit pill; the add row is
// a plus sign over "add a bank card". Both only display: what a tap does is the owning screen's.
// A card row given no card clears both lines, so a reused row never shows another account. The
// table owns its rows; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <string>

struct OVApplicationWithdrawZotaBankCardModel;

class OVApplicationWithdrawZotaBankCardTableViewCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawZotaBankCardTableViewCell)

  // "**** **** **** " and the last four characters; a number shorter than four stays as it is.
  static std::string maskedAccountNumber(const std::string& number);

  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVApplicationWithdrawZotaBankCardModel> model);
  const std::shared_ptr<OVApplicationWithdrawZotaBankCardModel>& model() const { return model_; }

  std::shared_ptr<ui::Label> nameLabel, bankAccountNumberLabel, modifyLabel;

 private:
  std::shared_ptr<OVApplicationWithdrawZotaBankCardModel> model_;
};

class OVApplicationWithdrawZotaAddBankCardTableViewCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawZotaAddBankCardTableViewCell)

  void qrn_onInitViews() override;

  std::shared_ptr<ui::ImageView> addImageView;
  std::shared_ptr<ui::Label> addLabel;
};
