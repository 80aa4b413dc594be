#pragma once
// The payee-details form's phone row: the sign-in phone input (calling code and number) with a hint
// under it; every change of either part reports the joined value ("55-11987654321"). The table owns
// the row. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <functional>
#include <memory>
#include <string>

class OVApplicationPhoneInputView;
namespace ui {
class Label;
}

class OVApplicationWithdrawAuthInputPhoneCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawAuthInputPhoneCell)
  static double rowHeight() { return 88; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setPhoneChangeBlock(std::function<void(const std::string&)> block) { phoneChangeBlock = std::move(block); }

  std::shared_ptr<OVApplicationPhoneInputView> phoneInputView;
  std::function<void(const std::string&)> phoneChangeBlock;
  std::shared_ptr<ui::Label> bottomTextL;
};
