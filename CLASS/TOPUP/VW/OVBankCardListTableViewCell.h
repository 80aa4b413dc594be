#pragma once
// One saved card of the card list: the issuer, a "credit card" mark and the masked number, on a
// shadowed card that gets a border in the main colour while selected in selection mode.
// Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

namespace ui {
class Label;
}
class OVEdgeLabel;
struct OVBankCardModel;

class OVBankCardListTableViewCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVBankCardListTableViewCell)

  bool enableSelect = false;
  void qrn_onInitViews() override;
  void setCardModel(std::shared_ptr<OVBankCardModel> card);
  const std::shared_ptr<OVBankCardModel>& cardModel() const { return cardModel_; }
  void setSelected(bool selected, bool animated = false) override;

  std::shared_ptr<ui::Label> nameLabel, numberLabel;
  std::shared_ptr<OVEdgeLabel> markLabel;

 private:
  std::shared_ptr<OVBankCardModel> cardModel_;
};
