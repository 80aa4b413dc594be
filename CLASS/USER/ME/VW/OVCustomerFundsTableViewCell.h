#pragma once
// The Me tab's funds shortcuts: the deposit tile (code 0) and the withdrawal tile (code 1) side
// by side in one rounded panel. The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <cstdint>
#include <functional>
#include <memory>

class OVCustomerFundsGridView;

class OVCustomerFundsTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVCustomerFundsTableViewCell)
  void qrn_onInitViews() override;

  std::shared_ptr<OVCustomerFundsGridView> depositView, withdrawView;
  ui::ViewPtr container;
  std::function<void(std::uint64_t code)> block;

 private:
  void report(std::uint64_t code) const {
    if (block) block(code);
  }
};
